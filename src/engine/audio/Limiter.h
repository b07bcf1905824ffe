#pragma once
// The last step before the speaker: a look-ahead peak limiter on the stereo
// mix that keeps its true (between-sample) peak under a ceiling. It sees a
// peak 1.5 ms before it plays, so it lowers the gain smoothly in time and lets
// it back up slowly; a mix that stays under the ceiling passes untouched.

#include <array>
#include <vector>

namespace pk {

class Limiter {
public:
    /// The output's true peak stays at or under -1 dBTP; this leaves room for
    /// the peaks between samples that the look-ahead only estimates.
    static constexpr float kCeilingDb = -1.5f;
    static constexpr float kReleaseSeconds = 0.25f;

    /// `inputGainDb` is put on the mix first (a make-up gain the limiter guards).
    explicit Limiter(int rate, float inputGainDb = 0);

    /// Limits interleaved stereo frames in place; the output is `lookahead()`
    /// frames later than the input (the first ones are silence).
    void process(float* interleaved, int frames);
    int lookahead() const { return m_look; }
    float gain() const { return m_gain; } ///< the gain on the last frame out
    float inputGain() const { return m_inputGain; }

private:
    float target(float l, float r);

    int m_look;
    float m_ceiling;
    float m_release;
    float m_inputGain;
    std::vector<float> m_delay;   ///< stereo frames waiting to go out
    std::vector<float> m_targets; ///< the gain each frame in the window needs
    std::vector<float> m_hold;    ///< the window's lowest target, frame by frame
    std::size_t m_at = 0;
    double m_holdSum = 0;
    std::array<float, 6> m_recent{}; ///< the last three input frames, for the peak between
    float m_gain = 1;
};

} // namespace pk
