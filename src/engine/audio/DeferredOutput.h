#pragma once
// An output whose device opens on a worker thread, so the first frame does not
// wait for the sound card (or for the system to give up on a missing one).
// Until the device is there it keeps what each voice is doing; on the first
// poll after it opened, the voices still sounding start at the place they have
// reached, so a sound asked for during start-up is heard, only late. When the
// device does not open, the game plays on silently. The opening may also wait
// until the owner starts it (after the first frame, whose work it would slow
// down on a machine with few cores).

#include "engine/audio/AudioOutput.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace pk {

class DeferredOutput final : public AudioOutput {
public:
    /// Runs on the worker: the opened output, or null with `error` set.
    using Opener = std::function<std::unique_ptr<AudioOutput>(std::string& error)>;
    /// Told on the calling thread, once, when the device did not open.
    using Failed = std::function<void(const std::string& error)>;
    /// Seconds from any fixed point (tests pass their own clock).
    using Now = std::function<double()>;

    /// When the worker starts: at once, or at openDevice().
    enum class Opening { Now, Later };
    DeferredOutput(Opener open, Failed failed, Now now = {}, Opening opening = Opening::Now);
    /// Waits for the worker: it may be inside the audio system.
    ~DeferredOutput() override;
    DeferredOutput(const DeferredOutput&) = delete;
    DeferredOutput& operator=(const DeferredOutput&) = delete;

    void start(VoiceId id, const std::string& path, float from, bool loop, float gain) override;
    void halt(VoiceId id) override;
    void setPaused(VoiceId id, bool paused) override;
    void setGain(VoiceId id, float gain) override;
    void setAllPaused(bool paused) override;
    void reserve(int voices) override;
    /// Takes the device over once it is open.
    void poll() override;

    /// Starts opening the device (once; at once when made with Opening::Now).
    void openDevice();
    /// Blocks until the device has opened or failed, then takes it over as
    /// poll() would. Before the audio system shuts down, and in tests. A device
    /// never asked to open is never opened: the game stays silent.
    void wait();
    /// The device is open and every call goes to it.
    bool open() const { return m_device != nullptr; }

private:
    struct Voice {
        std::string path;
        float from = 0;
        bool loop = false;
        float gain = 0;
        bool paused = false;
        double played = 0; ///< seconds heard before `since`
        double since = -1; ///< when it last started sounding; < 0: held
    };
    void takeOver();
    bool sounding(const Voice& v) const { return !v.paused && !m_allPaused; }
    void hold(Voice& v);
    void run(Voice& v);

    Opener m_open; ///< until the worker has it
    Failed m_failed;
    Now m_now;
    bool m_opening = false; ///< the worker was started
    std::thread m_worker;
    std::atomic<bool> m_finished{false};
    std::mutex m_mutex; // guards the two results below
    std::unique_ptr<AudioOutput> m_opened;
    std::string m_error;

    bool m_settled = false;                ///< the worker's result is taken
    std::unique_ptr<AudioOutput> m_device; ///< once open
    std::map<VoiceId, Voice> m_voices;     ///< until then
    bool m_allPaused = false;
    int m_reserved = 0;
};

} // namespace pk
