#include "EffectFixture.h"

#include "effects/Flips.h"

namespace pk {
namespace {

using test::EffectFixture;

struct FlipCase {
    const char* effect;
    bool Sprite::*flip;
    bool Sprite::*other;
};
// Its name, in test names and failures (CTest names a case after it too).
void PrintTo(const FlipCase& c, std::ostream* os) {
    *os << c.effect;
}

class Flips : public EffectFixture, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(Flips, InvertEveryPointFifteenSecondsAndStopWhereTheyAreWhenRemoved) {
    SceneObject& pin = spriteAt("rollingPin", {0, 0, 0});
    Sprite& s = *pin.sprite;
    pin.attach(ScriptRegistry::shared().find(GetParam().effect)->create());
    frames(1); // starts: the first flip happens at once
    EXPECT_TRUE(s.*GetParam().flip);
    frames(9); // 0.15 s later
    EXPECT_FALSE(s.*GetParam().flip);
    frames(9);
    EXPECT_TRUE(s.*GetParam().flip);
    EXPECT_FALSE(s.*GetParam().other);

    pin.remove(*pin.getByType(GetParam().effect));
    frames(60);
    EXPECT_TRUE(s.*GetParam().flip); // the last flip state stays
}

INSTANTIATE_TEST_SUITE_P(Effects, Flips,
                         ::testing::Values(FlipCase{"FlipX", &Sprite::flipX, &Sprite::flipY},
                                           FlipCase{"FlipY", &Sprite::flipY, &Sprite::flipX}));

} // namespace
} // namespace pk
