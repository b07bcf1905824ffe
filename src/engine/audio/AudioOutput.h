#pragma once
// What Audio asks of a sound device: start, halt, pause and set the loudness of
// numbered voices. Audio keeps all the playback state; an output only makes
// it heard. This base class is the silent output of headless runs and tests.

#include <cstdint>
#include <string>

namespace pk {

using VoiceId = std::uint64_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Plays the WAV file at `path` as voice `id` from `from` seconds, replacing
    /// whatever `id` played; a looping voice repeats the whole clip after that.
    virtual void start(VoiceId id, const std::string& path, float from, bool loop, float gain) {
        (void)id, (void)path, (void)from, (void)loop, (void)gain;
    }
    virtual void halt(VoiceId id) { (void)id; }
    virtual void setPaused(VoiceId id, bool paused) { (void)id, (void)paused; }
    /// gain 0..1 (volume times the mute switch).
    virtual void setGain(VoiceId id, float gain) { (void)id, (void)gain; }
    /// The app went to (true) or came back from the background.
    virtual void setAllPaused(bool paused) { (void)paused; }
    /// Makes room for `voices` sounding at once (every source of a scene).
    virtual void reserve(int voices) { (void)voices; }
    /// Once a frame: housekeeping that needs the device (loops restarting).
    virtual void poll() {}
};

} // namespace pk
