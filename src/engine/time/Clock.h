#pragma once
// Game time: real frame time (capped at 1/3 s, so a stall does not jump the
// game) times the time scale. One value per frame for everything that waits.

#include <algorithm>
#include <cstdint>

namespace pk {

class Clock {
public:
    static constexpr float kMaxFrame = 1.0f / 3.0f;

    /// Starts a frame that took `realSeconds` of wall time.
    void advance(float realSeconds) {
        m_real = std::clamp(realSeconds, 0.0f, kMaxFrame);
        m_delta = m_paused ? 0.0f : m_real * m_scale;
        m_now += m_delta;
        m_realNow += m_real;
        ++m_frame;
    }
    double now() const { return m_now; }         ///< game seconds since start
    double realNow() const { return m_realNow; } ///< real seconds since start
    float delta() const { return m_delta; }      ///< game seconds of this frame
    float realDelta() const { return m_real; }
    std::uint64_t frame() const { return m_frame; }
    float timeScale() const { return m_scale; }
    void setTimeScale(float s) { m_scale = std::max(0.0f, s); }
    /// The app in the background: game time stands still.
    void setPaused(bool p) { m_paused = p; }
    bool paused() const { return m_paused; }

private:
    double m_now = 0, m_realNow = 0;
    float m_delta = 0, m_real = 0, m_scale = 1;
    std::uint64_t m_frame = 0;
    bool m_paused = false;
};

} // namespace pk
