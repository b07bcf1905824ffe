// The output that opens its device on a worker: sounds asked for while it is
// opening start once it is open, at the place they have reached; a device that
// never opens leaves the game silent, never stuck.

#include "engine/audio/DeferredOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pk {
namespace {

/// Writes down every call, one line each.
class Recorder final : public AudioOutput {
public:
    explicit Recorder(std::vector<std::string>& log) : m_log(log) {}
    void start(VoiceId id, const std::string& path, float from, bool loop, float gain) override {
        char line[128];
        std::snprintf(line, sizeof line, "start %llu %s from %.2f%s gain %.2f",
                      static_cast<unsigned long long>(id), path.c_str(), from, loop ? " loop" : "",
                      gain);
        m_log.emplace_back(line);
    }
    void halt(VoiceId id) override { m_log.push_back("halt " + std::to_string(id)); }
    void setPaused(VoiceId id, bool paused) override {
        m_log.push_back((paused ? "pause " : "resume ") + std::to_string(id));
    }
    void setGain(VoiceId id, float gain) override {
        m_log.push_back("gain " + std::to_string(id) + " " + std::to_string(int(gain * 100)));
    }
    void setAllPaused(bool paused) override {
        m_log.push_back(paused ? "pause all" : "resume all");
    }
    void reserve(int voices) override { m_log.push_back("reserve " + std::to_string(voices)); }

private:
    std::vector<std::string>& m_log;
};

/// A device that opens when the test says so, on a clock the test moves.
class Deferred : public ::testing::Test {
protected:
    std::unique_ptr<DeferredOutput> make(bool opens = true) {
        std::shared_future<void> gate = m_gate.get_future().share();
        return std::make_unique<DeferredOutput>(
            [this, gate, opens](std::string& error) -> std::unique_ptr<AudioOutput> {
                gate.wait();
                if (!opens) {
                    error = "no audio device: none here";
                    return nullptr;
                }
                return std::make_unique<Recorder>(calls);
            },
            [this](const std::string& error) { failures.push_back(error); },
            [this] { return now; });
    }
    void openDevice() { m_gate.set_value(); }

    std::vector<std::string> calls;
    std::vector<std::string> failures;
    double now = 10;

private:
    std::promise<void> m_gate;
};

TEST_F(Deferred, SoundsAskedForWhileOpeningStartWhereTheyHaveGotTo) {
    auto out = make();
    out->reserve(4);
    out->start(1, "music.wav", 0, true, 0.5f);
    now += 0.25;
    out->start(2, "tap.wav", 0.1f, false, 1);
    out->setGain(2, 0.8f);
    now += 0.5;
    out->start(3, "gone.wav", 0, false, 1);
    out->halt(3);
    out->poll(); // still opening: nothing happens
    EXPECT_FALSE(out->open());
    openDevice();
    out->wait();
    ASSERT_TRUE(out->open());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"reserve 4", "start 1 music.wav from 0.75 loop gain 0.50",
                                        "start 2 tap.wav from 0.60 gain 0.80"}));
    EXPECT_TRUE(failures.empty());
}

TEST_F(Deferred, HeldSoundsKeepTheirPlaceAndStayHeld) {
    auto out = make();
    out->start(1, "a.wav", 0, true, 1);
    out->start(2, "b.wav", 0, true, 1);
    now += 0.25;
    out->setPaused(1, true); // held at 0.25
    now += 0.5;
    out->setAllPaused(true); // b held at 0.75
    now += 2;
    out->setPaused(1, false); // still held by the pause of everything
    now += 1;
    openDevice();
    out->wait();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pause all", "start 1 a.wav from 0.25 loop gain 1.00",
                                        "start 2 b.wav from 0.75 loop gain 1.00"}));
    calls.clear();
    out->setAllPaused(false); // from now on straight to the device
    out->setPaused(2, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"resume all", "pause 2"}));
}

TEST_F(Deferred, PollTakesTheDeviceOverOnceItIsOpen) {
    auto out = make();
    out->start(1, "a.wav", 0, false, 1);
    openDevice();
    for (int i = 0; i < 500 && !out->open(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        out->poll();
    }
    ASSERT_TRUE(out->open());
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1 a.wav from 0.00 gain 1.00"}));
}

TEST_F(Deferred, WithoutADeviceTheGamePlaysOnSilently) {
    auto out = make(false);
    out->start(1, "a.wav", 0, true, 1);
    openDevice();
    out->wait();
    EXPECT_FALSE(out->open());
    EXPECT_EQ(failures, (std::vector<std::string>{"no audio device: none here"}));
    out->start(2, "b.wav", 0, false, 1);
    out->setPaused(2, true);
    out->setAllPaused(true);
    out->poll();
    out->wait();
    EXPECT_EQ(failures.size(), 1u) << "said once";
    EXPECT_TRUE(calls.empty());
}

TEST_F(Deferred, AnOpenerThatThrowsIsADeviceThatDidNotOpen) {
    std::vector<std::string> failed;
    DeferredOutput out(
        [](std::string&) -> std::unique_ptr<AudioOutput> {
            throw std::runtime_error("the driver fell over");
        },
        [&](const std::string& e) { failed.push_back(e); });
    out.wait();
    EXPECT_EQ(failed, (std::vector<std::string>{"the driver fell over"}));
}

TEST_F(Deferred, GoingAwayWhileStillOpeningWaitsForTheWorker) {
    std::vector<std::string> log;
    {
        DeferredOutput out(
            [&log](std::string&) -> std::unique_ptr<AudioOutput> {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                return std::make_unique<Recorder>(log);
            },
            {});
        out.start(1, "a.wav", 0, false, 1);
    } // the worker's device is dropped unused; nothing was played on it
    EXPECT_TRUE(log.empty());
}

// The window opens the device only once its first frame is shown: until then
// nothing is opened, and a sound asked for meanwhile still starts where it got to.
TEST_F(Deferred, ADeviceOpenedLaterStartsNothingUntilAskedAndLosesNoSound) {
    int opened = 0;
    auto later = [&] {
        return std::make_unique<DeferredOutput>(
            [&](std::string&) -> std::unique_ptr<AudioOutput> {
                ++opened;
                return std::make_unique<Recorder>(calls);
            },
            [this](const std::string& error) { failures.push_back(error); }, [this] { return now; },
            DeferredOutput::Opening::Later);
    };
    auto out = later();
    out->start(1, "music.wav", 0, true, 1);
    now += 0.5;
    out->poll();
    EXPECT_EQ(opened, 0);
    out->openDevice();
    out->openDevice(); // once is enough
    out->wait();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1 music.wav from 0.50 loop gain 1.00"}));

    auto never = later(); // a game closed before its first frame
    never->start(2, "tap.wav", 0, false, 1);
    never->wait();
    EXPECT_EQ(opened, 1) << "no device opened just to be closed";
    EXPECT_FALSE(never->open());
    EXPECT_TRUE(failures.empty()) << "not a failure: the game only never asked";
}

} // namespace
} // namespace pk
