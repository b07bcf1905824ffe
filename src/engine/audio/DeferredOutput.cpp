/*
 * Stands in for an audio device while a worker thread opens it. Until then calls are recorded per
 * voice, with hold() and run() timing how long each has sounded; the first poll() after the worker
 * finishes, or wait(), calls takeOver(), which replays the voices into the device. From then on
 * each call is forwarded. Only the opening result crosses threads, under m_mutex and announced by
 * m_finished; the voice records belong to the calling thread.
 */
#include "engine/audio/DeferredOutput.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace pk {

DeferredOutput::DeferredOutput(Opener open, Failed failed, Now now, Opening opening)
    : m_open(std::move(open)), m_failed(std::move(failed)), m_now(std::move(now)) {
    if (!m_now)
        m_now = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    if (opening == Opening::Now) openDevice();
}

void DeferredOutput::openDevice() {
    // Opens at most once, and not at all after wait() has settled on silence.
    if (m_opening || m_settled) return;
    m_opening = true;
    auto work = [this, open = std::exchange(m_open, {})] {
        std::string error;
        std::unique_ptr<AudioOutput> out;
        try {
            out = open(error);
        } catch (const std::exception& e) {
            // An exception leaving a thread's function would terminate the program, so it becomes
            // the error text.
            error = e.what();
        }
        if (!out && error.empty()) error = "the audio device did not open";
        {
            std::lock_guard lock(m_mutex);
            m_opened = std::move(out);
            m_error = std::move(error);
        }
        // Set after both results are stored, so a poll() that sees it finds them complete.
        m_finished = true;
    };
#ifdef __EMSCRIPTEN__
    work(); // a page has one thread: the device opens here, at once
#else
    m_worker = std::thread(std::move(work));
#endif
}

DeferredOutput::~DeferredOutput() {
    // The worker uses this object's members, and destroying a joinable std::thread terminates the
    // program.
    if (m_worker.joinable()) m_worker.join();
}

// Banks the time sounded so far: started at 10 and held at 12.5 adds 2.5 to played. A voice
// already held is left alone.
void DeferredOutput::hold(Voice& v) {
    if (v.since < 0) return;
    v.played += std::max(0.0, m_now() - v.since);
    v.since = -1;
}

void DeferredOutput::run(Voice& v) {
    if (v.since < 0 && sounding(v)) v.since = m_now();
}

void DeferredOutput::start(VoiceId id, const std::string& path, float from, bool loop, float gain) {
    if (m_device) return m_device->start(id, path, from, loop, gain);
    if (m_settled) return; // no device: silent
    Voice v{.path = path, .from = from, .loop = loop, .gain = gain};
    run(v);
    m_voices[id] = std::move(v);
}

void DeferredOutput::halt(VoiceId id) {
    if (m_device) return m_device->halt(id);
    m_voices.erase(id);
}

void DeferredOutput::setPaused(VoiceId id, bool paused) {
    if (m_device) return m_device->setPaused(id, paused);
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    // Time under the old state is banked before the flag changes; run() then restarts the clock
    // only if the voice may sound.
    hold(it->second);
    it->second.paused = paused;
    run(it->second);
}

void DeferredOutput::setGain(VoiceId id, float gain) {
    if (m_device) return m_device->setGain(id, gain);
    if (auto it = m_voices.find(id); it != m_voices.end()) it->second.gain = gain;
}

void DeferredOutput::setAllPaused(bool paused) {
    if (m_device) return m_device->setAllPaused(paused);
    for (auto& [id, v] : m_voices)
        hold(v);
    m_allPaused = paused;
    for (auto& [id, v] : m_voices)
        run(v);
}

void DeferredOutput::reserve(int voices) {
    if (m_device) return m_device->reserve(voices);
    m_reserved = std::max(m_reserved, voices);
}

void DeferredOutput::poll() {
    if (m_device) return m_device->poll();
    if (!m_settled && m_finished) takeOver();
}

void DeferredOutput::wait() {
    if (m_settled) return;
    if (!m_opening) { // never asked to open: nothing to wait for, and silent
        // Also makes a later openDevice() do nothing.
        m_settled = true;
        m_voices.clear();
        return;
    }
    if (m_worker.joinable()) m_worker.join();
    takeOver();
}

void DeferredOutput::takeOver() {
    if (m_worker.joinable()) m_worker.join();
    m_settled = true;
    std::unique_ptr<AudioOutput> out;
    std::string error;
    {
        std::lock_guard lock(m_mutex);
        out = std::move(m_opened);
        error = std::move(m_error);
    }
    std::map<VoiceId, Voice> voices = std::exchange(m_voices, {});
    // m_settled with no device makes later start() calls return without recording anything.
    if (!out) {
        if (m_failed) m_failed(error);
        return;
    }
    // Room and the global pause go first, so the starts below find both in place.
    if (m_reserved > 0) out->reserve(m_reserved);
    if (m_allPaused) out->setAllPaused(true);
    for (auto& [id, v] : voices) {
        hold(v);
        // A clip that has ended by now is not started: the output skips a
        // start past its end unless it loops.
        out->start(id, v.path, v.from + static_cast<float>(v.played), v.loop, v.gain);
        // start() carries no pause flag, so a held voice is paused right after it.
        if (v.paused) out->setPaused(id, true);
    }
    m_device = std::move(out);
}

} // namespace pk
