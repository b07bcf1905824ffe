#include "core/SoundKinds.h"

#include <gtest/gtest.h>

#include <string>

namespace pk {
namespace {

// Which group each of the game's clips is mixed in, and how it waits and sits:
// the grown-ups' volume steps and the mix must agree on what is a voice line.
TEST(SoundKinds, EachClipIsMixedAsWhatItIs) {
    struct Case {
        std::string clip;
        SoundGroup group;
        int priority;
        bool waitsForever; ///< never dropped for waiting
        bool underTheCheers;
    };
    const Case cases[] = {
        {"music_s", SoundGroup::Music, 0, true, false},
        {"tts4", SoundGroup::Voice, 0, false, false},
        {"guide_t1", SoundGroup::Voice, 1, true, true},
        {"breakTime", SoundGroup::Voice, 1, true, true},
        {"correct_s", SoundGroup::Effects, 0, true, false},
        {"cooking3_s", SoundGroup::Effects, 0, true, false},
    };
    for (const Case& c : cases) {
        const SoundKind k = soundKindOf(c.clip);
        EXPECT_EQ(k.group, c.group) << c.clip;
        EXPECT_EQ(k.priority, c.priority) << c.clip;
        EXPECT_EQ(k.patience < 0, c.waitsForever) << c.clip;
        EXPECT_EQ(k.levelDb < 0, c.underTheCheers) << c.clip;
        EXPECT_GE(k.levelDb, -6) << c.clip << ": a sentence must still carry over the room";
    }
}

} // namespace
} // namespace pk
