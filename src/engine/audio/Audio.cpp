#include "engine/audio/Audio.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

// A part whose position differs from the voice's by more than this was moved by
// a script (a restart, a jump): the output starts again from there.
constexpr float kSeekTolerance = 1e-4f;
// Channels kept free beyond one per source, for one-shots.
constexpr int kOneShotRoom = 8;

SoundSource& sourceOf(SceneObject& o) {
    return o.need(o.sound, "sound source");
}
const SoundSource& sourceOf(const SceneObject& o) {
    if (!o.sound) throw MissingPartError(o.name(), "sound source");
    return *o.sound;
}

float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

void startOver(SoundSource& s, float from) {
    s.playing = true;
    s.paused = false;
    s.position = from;
    s.stopAfter = -1;
}

} // namespace

Audio::Audio(SoundFolder folder, std::unique_ptr<AudioOutput> output)
    : m_folder(std::move(folder)), m_output(std::move(output)) {
    if (!m_output) m_output = std::make_unique<AudioOutput>();
}

Audio::~Audio() = default;

void Audio::play(SceneObject& o) {
    startOver(sourceOf(o), 0);
}

void Audio::playInterval(SceneObject& o, float from, float to) {
    SoundSource& s = sourceOf(o);
    from = std::max(0.0f, finiteOr(from, 0));
    startOver(s, from);
    // An interval that ends before it starts plays nothing rather than forever.
    s.stopAfter = std::max(0.0f, finiteOr(to, from) - from);
}

void Audio::playOneShot(SceneObject& o) {
    const SoundSource& s = sourceOf(o);
    std::optional<float> length = m_folder.length(s.clip);
    if (!length) {
        warnMissing(o, s.clip);
        return;
    }
    OneShot shot{m_nextVoice++, o.id(), *length, 0, gainOf(s.volume)};
    m_output->start(shot.id, m_folder.pathOf(s.clip), 0, false, shot.gain);
    m_oneShots.push_back(shot);
}

void Audio::stop(SceneObject& o) {
    SoundSource& s = sourceOf(o);
    s.playing = false;
    s.paused = false;
    s.position = 0;
    s.stopAfter = -1;
    silence(o.id());
}

void Audio::pause(SceneObject& o) {
    SoundSource& s = sourceOf(o);
    if (s.playing) s.paused = true;
}

void Audio::resume(SceneObject& o) {
    sourceOf(o).paused = false;
}

bool Audio::playing(const SceneObject& o) const {
    const SoundSource& s = sourceOf(o);
    return s.playing && !s.paused;
}

float Audio::position(const SceneObject& o) const {
    return sourceOf(o).position;
}

void Audio::setPosition(SceneObject& o, float seconds) {
    SoundSource& s = sourceOf(o);
    float limit = m_folder.length(s.clip).value_or(0);
    s.position = std::clamp(finiteOr(seconds, 0), 0.0f, limit);
}

void Audio::setVolume(SceneObject& o, float volume) {
    sourceOf(o).volume = std::clamp(finiteOr(volume, 0), 0.0f, 1.0f);
}

int Audio::oneShotsPlaying(const SceneObject& o) const {
    return int(std::count_if(m_oneShots.begin(), m_oneShots.end(),
                             [&](const OneShot& s) { return s.object == o.id(); }));
}

void Audio::pauseAll() {
    m_allPaused = true;
    m_output->setAllPaused(true);
}

void Audio::resumeAll() {
    m_allPaused = false;
    m_output->setAllPaused(false);
}

float Audio::gainOf(float volume) const {
    return m_muted ? 0 : std::clamp(finiteOr(volume, 0), 0.0f, 1.0f);
}

void Audio::checkClips(const Scene& scene) {
    scene.forEach([this](const SceneObject& o) {
        if (!o.sound) return;
        const std::string& clip = o.sound->clip;
        std::optional<std::string> damage = m_folder.damage(clip);
        if (!damage || !m_warned.insert(clip).second) return;
        log::error("sound '" + o.path() + "': the clip " + m_folder.pathOf(clip) +
                   " is damaged: " + *damage + " (it stays silent)");
    });
}

void Audio::warnMissing(const SceneObject& o, const std::string& clip) {
    if (!m_warned.insert(clip).second) return;
    log::warn("sound '" + o.path() + "': no clip '" + clip + "' (looked for " +
              m_folder.pathOf(clip) + ")");
}

void Audio::silenceMain(std::uint64_t object) {
    if (auto it = m_voices.find(object); it != m_voices.end()) {
        m_output->halt(it->second.id);
        m_voices.erase(it);
    }
}

void Audio::silence(std::uint64_t object) {
    silenceMain(object);
    std::erase_if(m_oneShots, [&](const OneShot& s) {
        if (s.object != object) return false;
        m_output->halt(s.id);
        return true;
    });
}

void Audio::update(Scene& scene, float seconds) {
    seconds = std::max(0.0f, finiteOr(seconds, 0));
    for (auto& entry : m_voices)
        entry.second.seen = false;
    int sources = 0;
    scene.forEach([&](SceneObject& o) {
        if (!o.sound) return;
        ++sources;
        SoundSource& s = *o.sound;
        if (s.playOnAwake && !m_awoken.count(o.id()) && o.activeInHierarchy()) {
            m_awoken.insert(o.id());
            startOver(s, 0);
        }
        sync(o, s, seconds);
    });
    // Sources that went away (destroyed, left with the old scene, part removed).
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        m_output->halt(it->second.id);
        it = m_voices.erase(it);
    }
    updateOneShots(scene, seconds);
    if (sources + kOneShotRoom > m_reserved) {
        m_reserved = sources + kOneShotRoom;
        m_output->reserve(m_reserved);
    }
    // Ids are never reused, so dropping those of departed objects is only tidiness.
    if (m_awoken.size() > 64 && m_awoken.size() > 2 * std::size_t(sources))
        std::erase_if(m_awoken, [&](std::uint64_t id) { return !scene.byId(id); });
    m_output->poll();
}

void Audio::sync(SceneObject& o, SoundSource& s, float seconds) {
    auto it = m_voices.find(o.id());
    Voice* v = it == m_voices.end() ? nullptr : &it->second;
    if (v) v->seen = true;
    if (!s.playing) {
        if (v) silenceMain(o.id());
        return;
    }
    if (s.paused) {
        if (v && !v->paused) {
            m_output->setPaused(v->id, true);
            v->paused = true;
        }
        return;
    }
    std::optional<float> length = m_folder.length(s.clip);
    if (!length) {
        warnMissing(o, s.clip);
        s.playing = false;
        s.position = 0;
        s.stopAfter = -1;
        if (v) silenceMain(o.id());
        return;
    }
    float gain = gainOf(s.volume);
    s.position = std::clamp(finiteOr(s.position, 0), 0.0f, *length);
    bool fresh = !v || v->clip != s.clip || v->loop != s.loop ||
                 std::abs(v->position - s.position) > kSeekTolerance;
    if (fresh) {
        // New, restarted, moved or changed: the output starts where the part says.
        VoiceId id = v ? v->id : m_nextVoice++;
        m_output->start(id, m_folder.pathOf(s.clip), s.position, s.loop, gain);
        v = &m_voices[o.id()];
        *v = Voice{id, s.clip, *length, s.loop, false, s.position, gain, true};
    } else if (v->paused) {
        m_output->setPaused(v->id, false);
        v->paused = false;
    }
    if (gain != v->gain) {
        m_output->setGain(v->id, gain);
        v->gain = gain;
    }
    // A voice started this frame begins sounding now: its position starts to move next frame.
    if (fresh || m_allPaused) return;
    s.position += seconds;
    if (s.stopAfter >= 0) {
        s.stopAfter -= seconds;
        if (s.stopAfter <= 0) return end(o, s);
    }
    if (s.position >= v->length) {
        if (!s.loop || v->length <= 0) return end(o, s);
        s.position = std::fmod(s.position, v->length);
    }
    v->position = s.position;
}

void Audio::end(SceneObject& o, SoundSource& s) {
    s.playing = false;
    s.paused = false;
    s.position = 0;
    s.stopAfter = -1;
    silenceMain(o.id());
}

void Audio::updateOneShots(Scene& scene, float seconds) {
    std::erase_if(m_oneShots, [&](OneShot& shot) {
        SceneObject* o = scene.byId(shot.object);
        if (o && o->sound && !m_allPaused) shot.position += seconds;
        if (o && o->sound && shot.position < shot.length) {
            float gain = gainOf(o->sound->volume);
            if (gain != shot.gain) m_output->setGain(shot.id, shot.gain = gain);
            return false;
        }
        m_output->halt(shot.id);
        return true;
    });
}

} // namespace pk
