#pragma once
// The few building blocks the sound generator makes every clip from: soft tones
// with warm overtones and gentle envelopes, filtered noise, and loops whose end
// runs into their start without a click. Fixed seeds: every build makes the
// same files. Not a synthesiser for anything but these short clips.

#include <cstdint>
#include <functional>
#include <vector>

namespace pk::gen {

constexpr int kRate = 22050;
using Buffer = std::vector<float>;

/// Frequency in Hz of a MIDI note number (69 = A 440).
float midi(float note);
int frames(float seconds);

/// Repeatable white noise, -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    float next();
    float uniform(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    std::uint32_t m_state;
};

struct Tone {
    float freq = 440;
    float seconds = 0.3f;
    float amp = 0.3f;
    float attack = 0.005f; ///< seconds to full loudness
    float decay = 0.15f;   ///< time constant of the fade, seconds; 0 = held to the end
    float glideTo = 0;     ///< end frequency of a slide, 0 = none
    float vibrato = 0;     ///< depth in semitones
    float vibratoRate = 5;
    std::vector<float> harmonics{1, 0.3f, 0.1f}; ///< loudness of partials 1, 2, 3, ...
};

struct Hiss {
    float seconds = 0.3f;
    float amp = 0.3f;
    float attack = 0.01f;
    float decay = 0.1f;  ///< 0 = held to the end
    float center = 1000; ///< band centre, Hz
    float centerTo = 0;  ///< sweeps the centre to here, 0 = fixed
    float q = 1;         ///< narrow above 1, wide below
};

/// Adds a tone starting at `at` seconds; `wrap` folds what runs past the end
/// back to the start (for loops).
void addTone(Buffer& b, float at, const Tone& t, bool wrap = false);
/// Adds band-passed noise; its own seed, so each burst differs.
void addHiss(Buffer& b, float at, const Hiss& h, std::uint32_t seed, bool wrap = false);

Buffer silence(float seconds);
/// Short fades at both ends, so a clip starts and stops at zero.
void fadeEdges(Buffer& b, float seconds = 0.004f);
/// A smooth (squared raised-cosine) fade over the last `seconds`, so a ringing clip dies
/// away instead of being cut off.
void fadeOut(Buffer& b, float seconds);
/// Scales to the given peak; quiet, soft clips stay below the loud ones.
void normalize(Buffer& b, float peak);
/// Scales by `gain`, then holds every peak under `ceiling` with a gentle
/// look-ahead limiter (5 ms ahead, 60 ms release), so loudness can be matched
/// without a single loud syllable deciding it.
void limit(Buffer& b, int rate, float gain, float ceiling);

/// How a loop's tail runs into its head. Noise and other unrelated material
/// keeps its loudness with equal power; a hum with whole cycles in the loop is
/// the same wave at both ends and keeps it with equal gain (equal power would
/// swell it by 3 dB).
enum class Crossfade { EqualPower, EqualGain };
/// A loop of `seconds`: `render` fills a buffer `overlap` seconds longer, whose
/// tail is then cross-faded into its head, so the end meets the start.
Buffer makeLoop(float seconds, float overlap, const std::function<void(Buffer&)>& render,
                Crossfade kind = Crossfade::EqualPower);
/// A frequency with a whole number of cycles in `seconds` (hums that loop).
float loopFrequency(float hz, float seconds);

} // namespace pk::gen
