#include "engine/audio/MixStage.h"

#include <algorithm>
#include <cmath>

namespace pk {

void MixStage::setVolume(SoundGroup g, float volume) {
    m_volume[index(g)] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void MixStage::advance(float seconds, bool voiceSounding) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // Straight lines in dB: the ear hears a steady glide, neither a jump nor a pump.
    if (voiceSounding)
        m_duckDb = std::max(-kDuckDb, m_duckDb - kDuckDb * seconds / kDuckAttack);
    else
        m_duckDb = std::min(0.0f, m_duckDb + kDuckDb * seconds / kDuckRelease);
}

float MixStage::gain(SoundGroup g) const {
    float db = g == SoundGroup::Voice ? 0 : m_duckDb;
    if (g == SoundGroup::Effects) db -= kUnderVoiceDb;
    return m_volume[index(g)] * std::pow(10.0f, db / 20) * kCentreGain;
}

} // namespace pk
