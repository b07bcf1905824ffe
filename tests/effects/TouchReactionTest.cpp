/*
 * Touches a character that carries a TouchReaction and checks the sound it plays and the squash of
 * its scale over the following frames, then checks the squish curve by itself. A touch goes
 * straight to the component's handler, without hit testing, and the frames that follow drive the
 * scale back to rest. The rest size must survive a second touch in mid-squish, and must give way
 * when something else sets the scale.
 */
#include "EffectFixture.h"

#include "effects/Squish.h"
#include "effects/TouchReaction.h"
#include "engine/input/PointerEvent.h"

#include "../input/TestClips.h"

namespace pk {
namespace {

using test::EffectFixture;

// A character at scale 2 with its giggle, touched for fun.
class TouchReactions : public EffectFixture {
protected:
    TouchReactions() {
        SceneObject& c = spriteAt("character", {0, 0, 0});
        c.setLocalScale({2, 2, 1});
        c.sound = SoundSource{};
        c.sound->clip = "giggle_s";
        reaction = &c.add<TouchReaction>();
        character = &c;
        // One frame lets the component start before the first touch.
        frames(1);
    }
    void touch() { reaction->onPointerDown(PointerEvent{}); }
    test::TestClips clips{engine, {"giggle_s", "other_s"}};
    SceneObject* character = nullptr;
    TouchReaction* reaction = nullptr;
};

TEST_F(TouchReactions, GigglesAndSquishesBackToItsOwnSizeAgainAndAgain) {
    touch();
    EXPECT_TRUE(character->sound->playing);
    seconds(0.1f);
    const Vec3 squashed = character->localScale();
    EXPECT_LT(squashed.y, 2 * 0.95f) << "squashed down";
    EXPECT_GT(squashed.x, 2.0f) << "and out";
    // If this touch took the squashed scale as the rest size, the character would end smaller than
    // {2, 2, 1}.
    touch(); // again, mid-squish
    seconds(squish::kSeconds + 0.05f);
    EXPECT_FALSE(reaction->squishing());
    EXPECT_EQ(character->localScale(), (Vec3{2, 2, 1})) << "its own size, not the squashed one";
}

TEST_F(TouchReactions, ASizeAnotherSetsMidSquishWinsAndANamedSoundPlays) {
    SceneObject& other = scene().create("otherSound");
    other.sound = SoundSource{};
    other.sound->clip = "other_s";
    reaction->sound = "otherSound";
    touch();
    EXPECT_TRUE(other.sound->playing);
    EXPECT_FALSE(character->sound->playing) << "the named sound, not its own";
    seconds(0.1f);
    character->setLocalScale({3, 3, 1}); // a step grows it
    seconds(squish::kSeconds);
    EXPECT_EQ(character->localScale(), (Vec3{3, 3, 1}));
    EXPECT_FALSE(reaction->squishing());
}

TEST_F(TouchReactions, AMissingSoundIsAnErrorOfTheTouchAndNothingElse) {
    reaction->sound = "noSuchSound";
    EXPECT_THROW(touch(), std::exception);
    // The failed sound must not leave a squish begun, so the scale is unchanged.
    EXPECT_EQ(character->localScale(), (Vec3{2, 2, 1}));
}

TEST(Squish, StartsAndEndsAtTheRestScaleAndStaysSmall) {
    // The argument is the time left: kSeconds is the start and 0 the end, while -1 and 99 lie
    // outside the range and must give the rest scale too.
    for (float left : {squish::kSeconds, 0.0f, -1.0f, 99.0f}) {
        EXPECT_FLOAT_EQ(squish::factors(left).x, 1) << left;
        EXPECT_FLOAT_EQ(squish::factors(left).y, 1) << left;
    }
    for (int i = 1; i < 20; ++i) {
        Vec2 f = squish::factors(squish::kSeconds * float(i) / 20);
        EXPECT_LE(std::abs(f.y - 1), squish::kAmount) << i;
        EXPECT_LE(std::abs(f.x - 1), squish::kAmount) << i;
    }
}

} // namespace
} // namespace pk
