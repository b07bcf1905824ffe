// Sections: One source; The mix; Clip lengths; The sound device

#include "../Fixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/MixStage.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/SoundFolder.h"
#include "engine/audio/WavLength.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;
using test::EngineFixture;

// Tests sound playback at three depths: source state against a recording device, WAV headers by
// themselves, and SDL_mixer on its dummy driver. In the fixture tests a scene object gets a sound
// part, Audio is told what to do with it, frames(n) lets the engine run its updates, and the
// assertions then read Audio's own position and the log of device calls. Device calls show up in
// that log only after a frame, so a test must run one before it counts them. The mixer tests have
// no engine and call Audio::update themselves. Apart from one sweep over the default sound folder,
// the clips are silent files of known length written to a temporary folder.
constexpr float kFrame = 1.0f / 60;

// Writes the lowest `bytes` bytes of v, least significant first, as RIFF files need whatever the
// machine's own byte order: 22050 (0x5622) in two bytes becomes 22 56.
void put(std::ofstream& o, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        o.put(char(v >> (8 * i) & 0xff));
}

/// A silent 16-bit PCM WAV; `extra` adds a LIST chunk before the data, as some writers do.
void writeWav(const fs::path& p, float seconds, int rate = 22050, int channels = 1,
              bool extra = false, bool streamedSize = false) {
    std::ofstream o(p, std::ios::binary);
    // Rounds rather than truncates, so the length is off by half a frame at most: 0.25 s at 22050
    // Hz is 5512.5 frames and becomes 5513.
    std::uint32_t frames = std::uint32_t(std::lround(seconds * float(rate)));
    std::uint32_t bytes = frames * std::uint32_t(channels) * 2;
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's head make 36. The LIST chunk adds 8 of head and 4 of padded body.
    put(o, 36 + bytes + (extra ? 12 : 0), 4);
    o.write("WAVEfmt ", 8);
    // From here the fields sit at fixed offsets that the damage table further down patches by
    // number: format at 20, channels 22, rate 24, byte rate 28, frame size 32, bits 34 and,
    // without the LIST chunk, data size 40 with samples from 44. Moving a field means changing
    // that table as well.
    put(o, 16, 4);
    put(o, 1, 2);
    put(o, std::uint32_t(channels), 2);
    put(o, std::uint32_t(rate), 4);
    put(o, std::uint32_t(rate * channels * 2), 4);
    put(o, std::uint32_t(channels * 2), 2);
    put(o, 16, 2);
    if (extra) {
        o.write("LIST", 4);
        // The size field says 3 while 4 bytes follow, because RIFF chunks start at even offsets. A
        // reader that skips just 3 bytes lands on the pad and misses the data chunk.
        put(o, 3, 4); // odd size: padded to 4
        o.write("abc\0", 4);
    }
    o.write("data", 4);
    // A writer that streams cannot know the size in advance and leaves all bits set. The length
    // must then come from the bytes really in the file.
    put(o, streamedSize ? 0xffffffffu : bytes, 4);
    for (std::uint32_t i = 0; i < bytes; ++i)
        o.put(0);
}

/// A folder of clips with known lengths, removed after the test.
struct ClipFolder {
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders made within one process.
    fs::path dir = fs::temp_directory_path() /
                   ("pk-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    ClipFolder() {
        fs::create_directories(dir);
        writeWav(dir / "one.wav", 1.0f);
        writeWav(dir / "half.wav", 0.5f);
    }
    // Takes along whatever a test has added, subfolders included, so only files written outside
    // `dir` need removing by hand.
    ~ClipFolder() { fs::remove_all(dir); }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

/// Remembers what Audio asked of the device.
struct Call {
    // One of "start", "halt", "pause", "gain" or "all". The tests count and search by this text,
    // so a new kind of call needs a word of its own.
    std::string what;
    // Stays 0 for "all", which concerns the device and no single voice.
    VoiceId id = 0;
    float value = 0; ///< start position, gain or paused flag
    float gain = 0;  ///< a start's gain
};
// Stands in for the device and makes no sound. It appends to a list owned by the fixture, because
// the output itself disappears into Audio, where a test could not reach it.
class RecordingOutput : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<Call>& calls) : m_calls(calls) {}
    // The clip's path and the loop flag are left unnamed and are not recorded, so a test cannot
    // check them through the log. The start position goes into `value` and the gain into a field
    // of its own, which keeps a start's gain apart from later "gain" calls.
    void start(VoiceId id, const std::string&, float from, bool, float gain) override {
        m_calls.push_back({"start", id, from, gain});
    }
    void halt(VoiceId id) override { m_calls.push_back({"halt", id, 0}); }
    void setPaused(VoiceId id, bool p) override { m_calls.push_back({"pause", id, float(p)}); }
    void setGain(VoiceId id, float g) override { m_calls.push_back({"gain", id, g}); }
    void setAllPaused(bool p) override { m_calls.push_back({"all", 0, float(p)}); }

private:
    std::vector<Call>& m_calls;
};

class Sounds : public EngineFixture {
protected:
    // The raw pointer is taken before the move, since the engine owns the Audio afterwards. Moving
    // a unique_ptr leaves the object where it is, so the pointer stays good.
    Sounds() {
        auto a = std::make_unique<Audio>(SoundFolder(clips.dir.string()),
                                         std::make_unique<RecordingOutput>(calls));
        audio = a.get();
        engine.setAudio(std::move(a));
    }
    // Adds the object to the current scene with a sound part that is not yet playing. The part has
    // to be assigned before its fields can be written through `->`.
    SceneObject& source(const std::string& name, const std::string& clip, bool loop = false) {
        SceneObject& o = scene().create(name);
        o.sound = SoundSource{};
        o.sound->clip = clip;
        o.sound->loop = loop;
        return o;
    }
    // Counts over the whole log since the test began or last cleared `calls`, not just over the
    // latest frame.
    int count(const std::string& what) const {
        return int(std::count_if(calls.begin(), calls.end(),
                                 [&](const Call& c) { return c.what == what; }));
    }
    ClipFolder clips;
    std::vector<Call> calls;
    Audio* audio = nullptr;
};

// --- One source ----------------------------------------------------------------------

TEST_F(Sounds, PositionAdvancesWithRealTimeWhateverTheTimeScale) {
    SceneObject& s = source("tick_s", "one");
    // At a quarter of the speed, scaled time would put the position at 0.125 s after the 30 frames
    // below; real time gives 0.5 s.
    engine.setTimeScale(0.25f);
    audio->play(s);
    frames(1); // starts sounding in this frame
    EXPECT_TRUE(audio->playing(s));
    EXPECT_FLOAT_EQ(audio->position(s), 0);
    frames(30);
    EXPECT_NEAR(audio->position(s), 0.5f, 1e-3f);
}

TEST_F(Sounds, PlayAgainStartsOverFromTheBeginning) {
    SceneObject& s = source("correct_s", "one");
    audio->play(s);
    // One frame to start and 24 of playing make 0.4 s, well past the 0.3 s asked for.
    frames(25);
    ASSERT_GT(audio->position(s), 0.3f);
    audio->play(s);
    // Read before another frame runs: play() resets the position at once, while the device hears
    // of it in the next update.
    EXPECT_FLOAT_EQ(audio->position(s), 0);
    frames(1);
    ASSERT_EQ(count("start"), 2);
    // Looking at the last call also fixes the order: if the old run is halted, that must be logged
    // before the new start.
    EXPECT_FLOAT_EQ(calls.back().value, 0) << "the device restarts at 0 too";
}

TEST_F(Sounds, ClipThatDoesNotLoopEndsAtItsRealLength) {
    SceneObject& s = source("pop_s", "half");
    audio->play(s);
    // The leading 1 here and in later tests is the frame in which the sound starts; it adds
    // nothing to the position.
    frames(1 + 27); // 0.45 s
    EXPECT_TRUE(audio->playing(s));
    frames(6); // 0.55 s
    EXPECT_FALSE(audio->playing(s));
    EXPECT_FLOAT_EQ(audio->position(s), 0);
    EXPECT_EQ(count("halt"), 1);
}

TEST_F(Sounds, LoopingClipWrapsWithoutRestartingTheDevice) {
    SceneObject& s = source("liquidPour_s", "half", true);
    audio->play(s);
    frames(1 + 42); // 0.7 s
    EXPECT_TRUE(audio->playing(s));
    // 0.7 s into a clip of 0.5 s leaves 0.2 s. The single start below shows that the wrap is
    // Audio's own arithmetic and that the device loops by itself.
    EXPECT_NEAR(audio->position(s), 0.2f, 1e-3f);
    EXPECT_EQ(count("start"), 1);
}

TEST_F(Sounds, PauseHoldsThePositionAndResumeGoesOnFromIt) {
    SceneObject& s = source("machine1_s", "one");
    audio->play(s);
    frames(1 + 12);
    audio->pause(s);
    frames(60);
    EXPECT_FALSE(audio->playing(s));
    EXPECT_NEAR(audio->position(s), 0.2f, 1e-3f);
    audio->resume(s);
    // A resumed sound counts its first frame already, unlike a started one, so 6 frames add the
    // full 0.1 s.
    frames(6);
    EXPECT_NEAR(audio->position(s), 0.3f, 1e-3f);
    EXPECT_EQ(count("start"), 1) << "resuming must not start the clip again";
    // One call to pause and one to go on; the 60 frames in between must not repeat it.
    EXPECT_EQ(count("pause"), 2);
}

TEST_F(Sounds, IntervalStartsPartWayAndStopsAfterItsLength) {
    SceneObject& s = source("grainPour_s", "one");
    // The last argument is the end point in the clip, not a duration: 0.2 to 0.5 plays for 0.3 s.
    // After 17 frames 0.283 s have gone by, after 19 it is 0.317 s and the sound is over.
    audio->playInterval(s, 0.2f, 0.5f);
    frames(1);
    ASSERT_EQ(count("start"), 1);
    EXPECT_FLOAT_EQ(calls.front().value, 0.2f);
    frames(17); // 0.283 s of its 0.3 s
    EXPECT_TRUE(audio->playing(s));
    frames(2);
    EXPECT_FALSE(audio->playing(s));
}

TEST_F(Sounds, PartWrittenDirectlyDrivesTheDeviceLikeTheCalls) {
    // Scripts may set the part's state instead of calling Audio.
    SceneObject& s = source("salt_s", "one");
    // Neither play() nor pause() is called in this test, so the update has to find each change by
    // comparing the part with what the device was last told.
    s.sound->playing = true;
    s.sound->position = 0.4f;
    frames(1);
    ASSERT_EQ(count("start"), 1);
    EXPECT_FLOAT_EQ(calls.back().value, 0.4f);
    s.sound->paused = true;
    frames(1);
    EXPECT_EQ(count("pause"), 1);
    s.sound->playing = false;
    s.sound->paused = false;
    frames(1);
    EXPECT_EQ(count("halt"), 1);
}

TEST_F(Sounds, VolumeIsClampedAndMuteSilencesWithoutStopping) {
    SceneObject& s = source("tick_s", "one", true);
    struct Case {
        float volume, gain;
    };
    // Volumes are held to 0 to 1, and NaN counts as silence. NaN needs its own case because every
    // ordered comparison with it is false, so a plain clamp may let it through.
    const Case cases[] = {{0.5f, 0.5f}, {1.5f, 1}, {-1, 0}, {std::nanf(""), 0}};
    audio->play(s);
    frames(1);
    for (const Case& c : cases) {
        audio->setVolume(s, 0.25f); // a different value first, so every case changes the gain
        frames(1);
        audio->setVolume(s, c.volume);
        frames(1);
        // Every clip is mono, placed in the middle at equal power.
        EXPECT_FLOAT_EQ(calls.back().value, c.gain * MixStage{}.gain(SoundGroup::Effects))
            << "volume " << c.volume;
    }
    audio->setVolume(s, 0.8f);
    frames(1);
    ASSERT_FLOAT_EQ(calls.back().value, 0.8f * MixStage{}.gain(SoundGroup::Effects));
    audio->setMuted(true);
    // The position is 0.15 s here and 0.25 s after the 6 muted frames. Staying inside the 1 s clip
    // matters, as a wrap would make the later position the smaller one.
    float before = audio->position(s);
    frames(6);
    EXPECT_FLOAT_EQ(calls.back().value, 0);
    EXPECT_TRUE(audio->playing(s));
    EXPECT_GT(audio->position(s), before);
    audio->setMuted(false);
    frames(1);
    EXPECT_FLOAT_EQ(calls.back().value, 0.8f * MixStage{}.gain(SoundGroup::Effects));
}

TEST_F(Sounds, BackgroundHoldsEverySoundAndGameTimeUntilTheAppReturns) {
    SceneObject& s = source("music_s", "one", true);
    audio->play(s);
    frames(1 + 6);
    float at = audio->position(s);
    double gameTime = engine.clock().now();
    engine.setInBackground(true);
    frames(30);
    EXPECT_FLOAT_EQ(audio->position(s), at);
    EXPECT_DOUBLE_EQ(engine.clock().now(), gameTime);
    EXPECT_TRUE(audio->allPaused());
    engine.setInBackground(false);
    frames(6);
    EXPECT_NEAR(audio->position(s), at + 0.1f, 1e-3f);
    // Going into the background and coming back each send one call for the whole device, not one
    // per voice or per frame.
    EXPECT_EQ(count("all"), 2);
}

TEST_F(Sounds, PlayOnAwakeStartsOnceAndSurvivorsPlayOnAcrossSceneChanges) {
    SceneObject& holder = scene().create("SoundsHolder");
    // Set on the parent only: the music below it has to be carried over with it.
    holder.survivesSceneLoad = true;
    SceneObject& music = scene().create("music_s", &holder);
    music.sound = SoundSource{};
    music.sound->clip = "one";
    music.sound->loop = true;
    music.sound->playOnAwake = true;
    SceneObject& local = source("tick_s", "one", true);
    audio->play(local);
    frames(1 + 12);
    ASSERT_TRUE(audio->playing(music));
    // One start for the music, which nobody called play() on, and one for the local sound.
    EXPECT_EQ(count("start"), 2);

    engine.setScene(std::make_unique<Scene>("Next", engine.clock()));
    frames(6);
    // Looked up in the new scene, which proves that the object was moved there and not just that
    // its sound runs on. Its playOnAwake must not fire a second time.
    SceneObject* kept = scene().tryFind("music_s");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(audio->playing(*kept));
    EXPECT_NEAR(audio->position(*kept), 0.3f, 1e-3f) << "a survivor goes on, not over";
    EXPECT_EQ(count("start"), 2);
    EXPECT_EQ(count("halt"), 1) << "the old scene's sound goes with it";
}

TEST_F(Sounds, DestroyedSourceFallsSilent) {
    SceneObject& s = source("oven_s", "one", true);
    audio->play(s);
    frames(1);
    s.destroy();
    frames(2);
    EXPECT_EQ(count("halt"), 1);
}

TEST_F(Sounds, MissingClipDoesNotPlayAndIsReportedOnce) {
    SceneObject& s = source("ghost_s", "no-such-clip");
    audio->play(s);
    frames(1);
    audio->play(s);
    frames(1);
    EXPECT_FALSE(audio->playing(s));
    EXPECT_EQ(count("start"), 0);
    int said = 0;
    for (auto& l : logs.lines)
        said += l.find("no-such-clip") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(Sounds, ClipNamesCannotReachOutsideTheFolder) {
    // The file has to exist, or the lookup would fail simply for want of a clip and prove nothing
    // about the name.
    writeWav(clips.dir.parent_path() / "outside.wav", 1.0f);
    EXPECT_FALSE(audio->clipLength("../outside"));
    EXPECT_TRUE(audio->clipLength("one"));
    // Lies beside the clip folder, so the folder's destructor does not remove it.
    fs::remove(clips.dir.parent_path() / "outside.wav");
}

TEST_F(Sounds, OneShotPlaysOverARunningSourceAndEndsByItself) {
    SceneObject& s = source("walk_s", "one", true);
    audio->play(s);
    frames(1 + 6);
    float at = audio->position(s);
    // A one-shot takes the clip named at the moment of the call. The name is put back before a
    // frame runs, so the update never sees the main voice's clip change.
    s.sound->clip = "half";
    audio->playOneShot(s);
    s.sound->clip = "one"; // the main voice keeps its clip
    EXPECT_EQ(audio->oneShotsPlaying(s), 1);
    frames(6);
    EXPECT_NEAR(audio->position(s), at + 0.1f, 1e-3f) << "the source is not restarted";
    // Together with the 6 frames above this is 0.6 s, longer than the 0.5 s clip.
    frames(30);
    EXPECT_EQ(audio->oneShotsPlaying(s), 0);
    audio->playOneShot(s);
    audio->stop(s);
    EXPECT_EQ(audio->oneShotsPlaying(s), 0) << "stop ends the one-shots too";
}

TEST_F(Sounds, TakingASoundFromAnObjectWithoutOneNamesIt) {
    SceneObject& o = scene().create("plate");
    try {
        audio->play(o);
        // Returns from the test as failed, so it is reached only if play() did not throw.
        FAIL();
    } catch (const MissingPartError& e) {
        EXPECT_STREQ(e.what(), "'plate' has no sound source");
    }
}

// --- The mix -------------------------------------------------------------------------

// Voice lines ("say*"; "sayFirst*" outranks the others, "sayNow*" gives up after
// 0.5 s, "saySoft*" sits 6 dB under the others), music ("tune") and effects, as
// the game tells them apart.
SoundKind kindForTests(const std::string& clip) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The longer prefixes must come before plain "say", which would match them too. The
    // numbers are the rank, the seconds a line will wait (-1 for one that does not give up) and
    // the level in dB. Other clips get the default kind.
    if (clip.rfind("sayFirst", 0) == 0) return {SoundGroup::Voice, 1, -1};
    if (clip.rfind("saySoft", 0) == 0) return {SoundGroup::Voice, 0, -1, -6};
    if (clip.rfind("sayNow", 0) == 0) return {SoundGroup::Voice, 0, 0.5f};
    if (clip.rfind("say", 0) == 0) return {SoundGroup::Voice, 0, -1};
    if (clip == "tune") return {SoundGroup::Music, 0, -1};
    return {};
}

// Adds the classifier and a clip for each kind to the base fixture, whose constructor has already
// made the folder and Audio. The voice lines are copies of the half-second clip and the tune lasts
// 1 s, which the frame counts below depend on.
class Voices : public Sounds {
protected:
    Voices() {
        audio->setClassifier(&kindForTests);
        for (const char* name : {"say", "sayFirst", "sayNow", "saySoft"})
            fs::copy_file(clips.dir / "half.wav", clips.dir / (std::string(name) + ".wav"));
        fs::copy_file(clips.dir / "one.wav", clips.dir / "tune.wav");
    }
    // Reads the newest "gain" call of any voice, so a test must know which voice changed last. A
    // start's gain is not looked at, and -1, which no clamped gain can be, means there was none.
    float lastGain() const {
        auto it = std::find_if(calls.rbegin(), calls.rend(),
                               [](const Call& c) { return c.what == "gain"; });
        return it == calls.rend() ? -1 : it->value;
    }
};

TEST_F(Voices, ALineNeverStartsOverAnotherItWaitsForIt) {
    SceneObject& guide = source("guide", "say");
    SceneObject& praise = source("praise", "say");
    audio->play(guide);
    frames(6); // 0.1 s into the guide line's 0.5 s
    audio->play(praise);
    frames(6);
    EXPECT_EQ(count("start"), 1) << "the second line waits";
    EXPECT_TRUE(audio->playing(praise)) << "waiting, it still counts as playing";
    EXPECT_FLOAT_EQ(audio->position(praise), 0);
    EXPECT_TRUE(audio->voiceWaiting());
    // The guide line has now had 36 playing frames, or 0.6 s, against its length of 0.5 s, so the
    // waiting line has taken over.
    frames(25); // the guide line is over
    EXPECT_FALSE(audio->playing(guide));
    EXPECT_EQ(count("start"), 2);
    EXPECT_FALSE(audio->voiceWaiting());
    frames(40);
    EXPECT_FALSE(audio->playing(praise)) << "it then plays its whole length";
}

TEST_F(Voices, TheMoreImportantLineGoesFirstAndAnImpatientOneIsDropped) {
    SceneObject& speaking = source("speaking", "say");
    SceneObject& cheer = source("cheer", "sayNow");
    SceneObject& guide = source("guide", "sayFirst");
    audio->play(speaking);
    frames(1);
    audio->play(cheer);
    // Asked for after the cheer, yet it goes first: rank decides, not the order of asking.
    audio->play(guide);
    frames(32); // the first line ends after 0.5 s; the cheer has waited that long
    ASSERT_EQ(count("start"), 2);
    EXPECT_TRUE(audio->playing(guide));
    EXPECT_GT(audio->position(guide), 0);
    frames(2);
    EXPECT_FALSE(audio->playing(cheer)) << "a cheer that waited past its time is not said";
    // Long enough for the guide line to end as well. With the voice free again, a cheer that had
    // only been hidden, not dropped, would start now.
    frames(60);
    EXPECT_EQ(count("start"), 2);
}

TEST_F(Voices, MusicAndEffectsDuckUnderAVoiceLineAndComeBack) {
    SceneObject& music = source("music", "tune", true);
    SceneObject& line = source("line", "say");
    audio->play(music);
    frames(1);
    const float full = MixStage{}.gain(SoundGroup::Music);
    audio->play(line);
    frames(10); // the attack (50 ms) is over
    // Decibels to a factor on the amplitude, hence 20 and not 10: 6 dB down is about 0.5.
    const float ducked = full * std::pow(10.0f, -MixStage::kDuckDb / 20);
    EXPECT_NEAR(lastGain(), ducked, 1e-4f);
    EXPECT_FLOAT_EQ(audio->stage().gain(SoundGroup::Voice), MixStage{}.gain(SoundGroup::Voice))
        << "the voice itself is not ducked";
    // 0.65 s since the line began, so 0.15 s into the release. The 12 frames further down make
    // that 0.35 s, by which time the gain must be back at exactly its full value.
    frames(30); // the line is over and the release half done
    EXPECT_GT(lastGain(), ducked);
    EXPECT_LT(lastGain(), full);
    frames(12);
    EXPECT_FLOAT_EQ(lastGain(), full);
    audio->setGroupVolume(SoundGroup::Music, 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(lastGain(), full * 0.5f) << "the grown-ups' music volume";
    (void)music;
}

TEST_F(Voices, AKindsOwnLevelHoldsUnderItsGroupThroughVolumesAndOneShots) {
    // Finds the newest start, whichever voice it belongs to, so each reading below follows
    // directly on the start it is meant for.
    auto startGain = [&] {
        auto it = std::find_if(calls.rbegin(), calls.rend(),
                               [](const Call& c) { return c.what == "start"; });
        return it == calls.rend() ? -1 : it->gain;
    };
    const float under = std::pow(10.0f, -6.0f / 20);
    SceneObject& cheer = source("cheer", "say");
    SceneObject& sentence = source("sentence", "saySoft");
    audio->play(cheer);
    frames(1);
    const float full = startGain();
    ASSERT_GT(full, 0);
    // Voice lines wait for each other; without this pause the sentence would not start in the next
    // frame and the cheer's gain would be read again.
    frames(40); // the cheer is over
    audio->play(sentence);
    frames(1);
    EXPECT_NEAR(startGain(), full * under, 1e-5f);
    audio->setGroupVolume(SoundGroup::Voice, 0.5f);
    frames(1);
    EXPECT_NEAR(lastGain(), full * under * 0.5f, 1e-5f) << "the grown-ups' volume on top";
    frames(40);
    // Put back to 1 so that the one-shot can be compared with the same expected gain as the first
    // start.
    audio->setGroupVolume(SoundGroup::Voice, 1);
    audio->playOneShot(sentence);
    frames(1);
    EXPECT_NEAR(startGain(), full * under, 1e-5f) << "a one-shot of the kind as well";
}

TEST_F(Voices, ATouchNothingElseAnswersGetsTheTouchSoundOnce) {
    audio->setTouchSound("half", 0.5f);
    SceneObject& button = source("button", "one");
    struct Case {
        bool ownSound; ///< the touched thing plays its own sound in the touch's frame
        int touchSounds;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        // Drops the starts and halts of the previous case, including the halt from its closing
        // stop().
        calls.clear();
        if (c.ownSound) audio->play(button);
        // Only reports the touch. Whether something else has answered is settled in the update,
        // when the button's own start is known.
        audio->touched();
        frames(1);
        EXPECT_EQ(audio->lastStartUpdate(), audio->updates()) << "answered in the touch's frame";
        EXPECT_EQ(audio->lastStartClip(), c.ownSound ? "one" : "half");
        EXPECT_EQ(count("start"), 1);
        frames(40);
        // Works as a count of touch sounds: after 40 frames (about 0.65 s) the half-second clip
        // has been halted, while the button's 1 s clip is still running and adds none.
        EXPECT_EQ(count("halt"), c.touchSounds) << "the touch sound ends by itself";
        audio->stop(button);
        frames(1);
    }
}

// --- Clip lengths --------------------------------------------------------------------

TEST(WavLength, ReadsTheLengthFromTheHeader) {
    ClipFolder f;
    struct Case {
        const char* name;
        float seconds;
        int rate, channels;
        bool extra, streamed;
    };
    const Case cases[] = {
        {"mono", 1.0f, 22050, 1, false, false},
        {"stereo", 0.5f, 44100, 2, false, false},
        {"list-chunk-first", 0.25f, 22050, 1, true, false},
        {"streamed-size", 0.75f, 22050, 1, false, true},
    };
    for (const Case& c : cases) {
        fs::path p = f.dir / (std::string(c.name) + ".wav");
        writeWav(p, c.seconds, c.rate, c.channels, c.extra, c.streamed);
        auto len = wavLength(p.string());
        ASSERT_TRUE(len) << c.name;
        // The tolerance covers the rounding to whole frames: 5513 frames at 22050 Hz last 0.25002
        // s.
        EXPECT_NEAR(*len, c.seconds, 1e-4f) << c.name;
    }
}

TEST(WavLength, RejectsWhatIsNotAWholeWav) {
    ClipFolder f;
    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is read.
    std::ofstream(f.dir / "text.wav") << "not a sound at all";
    writeWav(f.dir / "cut.wav", 1.0f);
    fs::resize_file(f.dir / "cut.wav", 30); // ends inside the header
    EXPECT_FALSE(wavLength((f.dir / "missing.wav").string()));
    EXPECT_FALSE(wavLength((f.dir / "text.wav").string()));
    EXPECT_FALSE(wavLength((f.dir / "cut.wav").string()));
}

// What damage a clip's file may come to: each is refused with its reason (a
// mixer would otherwise play noise, nothing, or fail only when played).
TEST(WavLength, ADamagedHeaderIsRefusedWithItsReason) {
    ClipFolder f;
    const fs::path good = f.dir / "good.wav";
    writeWav(good, 0.5f); // 22050 Hz mono 16-bit: 22050 bytes of data from byte 44
    struct Case {
        const char* what;
        std::streamoff at; ///< where the little-endian value goes; -1: cut the file there
        std::uint32_t value;
        int bytes;
        const char* said;
    };
    // Offsets are those of the 44-byte header from writeWav. For a cut, `value` is the size to
    // keep: half of 22094 bytes is 11047. The data size of 22049 is smaller than what is there, so
    // it is refused for being odd and not for missing bytes. Adding 1 to the RIFF tag changes its
    // first letter only.
    const Case cases[] = {
        {"cut in half", -1, (44 + 22050) / 2, 0, "is it cut short?"},
        {"cut at 95 %", -1, (44 + 22050) * 95 / 100, 0, "is it cut short?"},
        {"a data size that lies", 40, 22050 * 4, 4, "its data says 88200 bytes"},
        {"7-bit samples", 34, 7, 2, "7-bit samples"},
        {"four billion hertz", 24, 4000000000u, 4, "a rate of 4000000000 Hz"},
        {"no channels", 22, 0, 2, "0 channels"},
        {"frames of the wrong size", 32, 3, 2, "frames of 3 bytes"},
        {"a byte rate that lies", 28, 1, 4, "a byte rate of 1"},
        {"half a frame of data", 40, 22049, 4, "no whole number of 2-byte frames"},
        {"compressed samples", 20, 2, 2, "format 2, not PCM or float"},
        {"no RIFF", 0, 0x46464952u + 1, 4, "not a WAV file"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own copy, so no fault carries over into the next and the good file
        // is still whole for the check at the end.
        const fs::path p = f.dir / ("bad" + std::to_string(n++) + ".wav");
        fs::copy_file(good, p);
        if (c.at < 0) {
            fs::resize_file(p, c.value);
        } else {
            // Opening for reading and writing keeps the contents; a stream opened for writing
            // alone would empty the file first.
            std::fstream io(p, std::ios::binary | std::ios::in | std::ios::out);
            io.seekp(c.at);
            for (int i = 0; i < c.bytes; ++i)
                io.put(char(c.value >> (8 * i) & 0xff));
        }
        WavFacts facts = readWav(p.string());
        // A damaged file counts as found but has no length. A missing one is not found at all,
        // which is how callers tell the two apart.
        EXPECT_TRUE(facts.found);
        EXPECT_FALSE(facts.seconds);
        EXPECT_NE(facts.damage.find(c.said), std::string::npos) << facts.damage;
    }
    EXPECT_TRUE(readWav(good.string()).damage.empty());
    EXPECT_FALSE(readWav((f.dir / "none.wav").string()).found);
}

// Every clip the build makes holds, so a damaged one is the file's fault.
TEST(WavLength, EveryGeneratedClipHolds) {
    int seen = 0;
    for (const auto& e : fs::directory_iterator(SoundFolder::defaultDir())) {
        if (e.path().extension() != ".wav") continue;
        WavFacts facts = readWav(e.path().string());
        EXPECT_TRUE(facts.seconds) << e.path() << ": " << facts.damage;
        ++seen;
    }
    // Without a minimum the loop would pass on a folder that holds no clips.
    EXPECT_GT(seen, 20);
}

TEST_F(Sounds, ADamagedClipIsOneErrorAsItsSceneComesInAndStaysSilent) {
    writeWav(clips.dir / "broken.wav", 1.0f);
    fs::resize_file(clips.dir / "broken.wav", 1000);
    SceneObject& a = source("task_s", "broken");
    // Shares the broken clip with the first source: the error is counted per clip, not per source,
    // and not again on the second check. The clip that does not exist adds no error here.
    source("task2_s", "broken");
    source("fine_s", "one");
    source("gone_s", "missing");
    const int before = logs.errors;
    audio->checkClips(scene());
    audio->checkClips(scene());
    EXPECT_EQ(logs.errors, before + 1);
    EXPECT_TRUE(logs.has("sound '"));
    EXPECT_TRUE(logs.has((clips.dir / "broken.wav").string() + " is damaged"));
    audio->play(a);
    frames(2);
    EXPECT_EQ(count("start"), 0);
    EXPECT_EQ(logs.errors, before + 1) << "said once, not again when played";
    // The file is there, so it must not be described as missing.
    EXPECT_FALSE(logs.has("no clip 'broken'"));
}

// The real mixer on SDL's dummy driver: plays in time, heard by no one.
// --- The sound device ----------------------------------------------------------------

TEST(MixerOutput, PlaysStopsAndGrowsChannelsForEverySource) {
    // SDL reads the hint when it opens the audio driver, so it has to be set before open().
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::string error;
    auto out = MixerOutput::open(error);
    if (!out) GTEST_SKIP() << error;
    ClipFolder f;
    // Kept because the output moves into Audio below; valid for as long as `audio` lives.
    MixerOutput* mixer = out.get();
    Clock clock;
    Scene scene("Mixer", clock);
    Audio audio(SoundFolder(f.dir.string()), std::move(out));
    // Four more than the mixer has at the outset, so it must add channels instead of refusing or
    // stealing one.
    const int sources = mixer->channels() + 4;
    std::vector<SceneObject*> all;
    for (int i = 0; i < sources; ++i) {
        SceneObject& o = scene.create("s" + std::to_string(i));
        o.sound = SoundSource{};
        o.sound->clip = "one";
        o.sound->loop = true;
        audio.play(o);
        all.push_back(&o);
    }
    audio.update(scene, kFrame);
    EXPECT_GE(mixer->channels(), sources);
    EXPECT_EQ(mixer->channelsPlaying(), sources);
    audio.playInterval(*all[0], 0.5f, 0.9f); // a start part-way into a loop
    audio.update(scene, kFrame);
    // The restarted voice moves to its new start and its old sound no longer counts, so the number
    // stays the same.
    EXPECT_EQ(mixer->channelsPlaying(), sources);
    for (SceneObject* o : all)
        audio.stop(*o);
    audio.update(scene, kFrame);
    EXPECT_EQ(mixer->channelsPlaying(), 0);
}

// Asking SDL_mixer to allocate -1 channels changes nothing and returns how many there are.
// Channels that are not playing are skipped, so a fade state left from earlier is not counted.
int channelsFading(Mix_Fading how) {
    int n = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c) && Mix_FadingChannel(c) == how) ++n;
    return n;
}

// A stop never cuts the wave: the halted channel fades out, then is free again
// (with a part-way start's borrowed samples kept until then); a loop fades in.
TEST(MixerOutput, StopsFadeOutAndLoopsFadeIn) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::string error;
    auto out = MixerOutput::open(error);
    if (!out) GTEST_SKIP() << error;
    ClipFolder f;
    MixerOutput* mixer = out.get();
    Clock clock;
    Scene scene("Mixer", clock);
    Audio audio(SoundFolder(f.dir.string()), std::move(out));
    SceneObject& hum = scene.create("hum");
    hum.sound = SoundSource{};
    hum.sound->clip = "one";
    hum.sound->loop = true;
    SceneObject& tap = scene.create("tap");
    tap.sound = SoundSource{};
    tap.sound->clip = "one";

    audio.play(hum);
    audio.play(tap);
    audio.update(scene, kFrame);
    EXPECT_EQ(channelsFading(MIX_FADING_IN), 1) << "the loop fades in, the one-shot starts at once";
    // Real waiting, since the mixer runs on its own thread and clock; Audio::update with kFrame
    // does not move it on.
    SDL_Delay(100); // past the fade-in: a stop fades from full loudness

    audio.stop(tap);
    audio.playInterval(hum, 0.5f, 0.9f); // the loop again, part-way: its old channel fades
    audio.update(scene, kFrame);
    // The tap that was stopped and the loop's former channel.
    EXPECT_EQ(channelsFading(MIX_FADING_OUT), 2);
    EXPECT_EQ(channelsFading(MIX_FADING_IN), 1) << "a start part-way fades in too";
    EXPECT_EQ(mixer->channelsPlaying(), 1) << "fading channels belong to no voice";
    SDL_Delay(100);
    audio.stop(hum);
    audio.update(scene, kFrame);
    // At least one and not exactly one, because the two earlier fades may or may not have ended by
    // now.
    EXPECT_GE(channelsFading(MIX_FADING_OUT), 1);
    EXPECT_EQ(mixer->channelsPlaying(), 0);

    // The fades end on the mixer's own clock, 40 ms on.
    for (int i = 0; i < 200 && Mix_Playing(-1) > 0; ++i) {
        SDL_Delay(10);
        audio.update(scene, kFrame);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// A spoken line comes from the language's folder when it has the clip, else
// from the folder's own; the grown-ups' gain by clip scales the source's volume.
TEST_F(Sounds, SpokenClipsComeFromTheLanguageInUseAndGainsScaleByClip) {
    fs::create_directories(clips.dir / "es");
    // Half as long as the folder's own "one", so the length played shows which file was used: 40
    // frames are past 0.5 s but short of 1 s.
    writeWav(clips.dir / "es" / "one.wav", 0.5f);
    audio->setLanguage("es");
    SceneObject& praise = source("tts1", "one");
    SceneObject& chime = source("task_s", "half");
    audio->play(praise);
    audio->play(chime);
    frames(1);
    EXPECT_EQ(audio->fileOf(praise), (clips.dir / "es" / "one.wav").string());
    EXPECT_EQ(audio->fileOf(chime), (clips.dir / "half.wav").string()) << "no Spanish one";
    frames(40);
    EXPECT_FALSE(audio->playing(praise)) << "the Spanish clip's own length (0.5 s)";
    EXPECT_EQ(audio->fileOf(praise), (clips.dir / "es" / "one.wav").string()) << "kept after";
    for (const char* code : {"../es", "", "es/.."}) {
        audio->setLanguage(code);
        // Compared as text, so a path that reaches the same file by way of "es/.." would fail too.
        EXPECT_EQ(audio->folder().pathOf("one"), (clips.dir / "one.wav").string()) << code;
    }
    audio->setClipGain([](const std::string& clip) { return clip == "one" ? 0.5f : 1.0f; });
    praise.sound->volume = 0.8f;
    audio->play(praise);
    frames(1);
    ASSERT_EQ(calls.back().what, "start");
    // The mix's own gain for the voice group stays as it was: only the clip's share moves.
    audio->setClipGain([](const std::string&) { return 1.0f; });
    frames(1);
    ASSERT_EQ(calls.back().what, "gain");
    const float whole = calls.back().value;
    EXPECT_GT(whole, 0);
    audio->setClipGain([](const std::string&) { return 0.25f; });
    frames(1);
    EXPECT_EQ(calls.back().what, "gain");
    // Checked as a ratio to the gain at a clip share of 1, which leaves the source's volume and
    // the mix's own gain out of the expected value.
    EXPECT_NEAR(calls.back().value, whole * 0.25f, 1e-5f);
}

} // namespace
} // namespace pk
