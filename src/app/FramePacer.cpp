#include "app/FramePacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace pk {
namespace {

double secondsNow() {
    static const auto perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / perSecond;
}

// SDL_Delay sleeps whole milliseconds and may wake a little late: it sleeps
// all but the last millisecond, which the C++ library's precise sleep finishes.
void sleepFor(double seconds) {
    if (!(seconds > 0)) return;
    double due = secondsNow() + seconds;
    if (seconds > 0.002) SDL_Delay(static_cast<Uint32>((seconds - 0.001) * 1000));
    double left = due - secondsNow();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

} // namespace

FramePacer::FramePacer(int refreshHz, Clock clock, Sleep sleep)
    : m_clock(std::move(clock)), m_sleep(std::move(sleep)) {
    setRefreshRate(refreshHz);
}

FramePacer::FramePacer(int refreshHz) : FramePacer(refreshHz, secondsNow, sleepFor) {}

void FramePacer::setRefreshRate(int refreshHz) {
    m_period = 1.0 / (refreshHz > 0 ? refreshHz : 60);
}

void FramePacer::waitForNextFrame() {
    double now = m_clock();
    if (m_due < 0 || now > m_due + m_period) {
        // The first frame, or one that ran late (a scene loading, a slow
        // drawing): the next is due a whole period from now.
        m_due = now + m_period;
        return;
    }
    if (now < m_due) m_sleep(m_due - now);
    m_due += m_period;
}

} // namespace pk
