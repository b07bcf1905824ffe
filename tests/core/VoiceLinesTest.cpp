/*
 * Checks the rotation of spoken lines at two levels: first the bare function, which takes the
 * count by reference and returns the next line or nothing, then the calls that play the result on
 * sound objects in a scene. The count is the only state: 0 to 6 give tts1 to tts7, and 7 gives
 * silence and sets it back to 0. The scene tests read the outcome from the playing flags of the
 * sound parts.
 */
#include "core/VoiceLines.h"
#include "CoreFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::CoreFixture;

TEST(VoiceLines, SevenLinesInOrderThenOneSilentTurnThenRoundAgain) {
    int soundCount = 0;
    std::vector<std::optional<std::string>> heard;
    for (int i = 0; i < 10; ++i)
        heard.push_back(nextVoiceLine(soundCount));
    const std::vector<std::optional<std::string>> expected{
        "tts1", "tts2", "tts3", "tts4", "tts5", "tts6", "tts7", std::nullopt, "tts1", "tts2"};
    EXPECT_EQ(heard, expected);
    // Ten calls are one round of eight, which brings the count back to 0, and two more.
    EXPECT_EQ(soundCount, 2);
}

TEST(VoiceLines, AHandSetCountOutsideTheRotationGivesASilentTurnAndStartsOver) {
    // -1 and 8 lie just outside the valid counts; 7 is missing here because it is the regular
    // silent turn.
    for (int start : {-5, -1, 8, 100}) {
        int soundCount = start;
        EXPECT_EQ(nextVoiceLine(soundCount), std::nullopt) << start;
        EXPECT_EQ(soundCount, 0) << start;
        EXPECT_EQ(nextVoiceLine(soundCount), "tts1") << start;
    }
}

class VoiceLinesInAScene : public CoreFixture {
protected:
    VoiceLinesInAScene() {
        for (int i = 1; i <= 7; ++i)
            sound("tts" + std::to_string(i));
        sound("task_s");
        scene().create("task_p").particles = ParticleEmitter{};
    }
    std::vector<std::string> playing() {
        std::vector<std::string> out;
        scene().forEach([&](SceneObject& o) {
            if (o.sound && o.sound->playing) out.push_back(o.name());
        });
        return out;
    }
    // Clears the flags by hand, so that playing() lists only what the next call starts.
    void silenceAll() {
        scene().forEach([](SceneObject& o) {
            if (o.sound) o.sound->playing = false;
        });
    }
};

TEST_F(VoiceLinesInAScene, EighthCompletionPlaysNoLineAndTheNinthPlaysTheFirst) {
    for (int i = 0; i < 7; ++i) {
        silenceAll();
        playNextVoiceLine();
    }
    EXPECT_EQ(playing(), std::vector<std::string>{"tts7"});
    silenceAll();
    playNextVoiceLine();
    EXPECT_TRUE(playing().empty());
    playNextVoiceLine();
    EXPECT_EQ(playing(), std::vector<std::string>{"tts1"});
}

TEST_F(VoiceLinesInAScene, TaskFeedbackPlaysTheChimeAndSparkleEvenOnTheSilentTurn) {
    // 7 is the silent turn, so the chime must be the only sound.
    GameManager::Instance().soundCount = 7;
    taskCompletionFeedback();
    EXPECT_EQ(playing(), std::vector<std::string>{"task_s"});
    EXPECT_TRUE(scene().find("task_p").particles->playing);
    EXPECT_EQ(GameManager::Instance().soundCount, 0);
}

} // namespace
} // namespace pk
