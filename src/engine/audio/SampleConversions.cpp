#include "engine/audio/SampleConversions.h"

#include <SDL.h>

#include <mutex>

namespace pk {

void chooseSampleConversions() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Any conversion through float does it; the description is thrown away.
        SDL_AudioCVT cvt;
        SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, 1, 22050, AUDIO_F32SYS, 2, 44100);
    });
}

} // namespace pk
