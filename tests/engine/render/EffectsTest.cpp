/*
 * Draws sprites on a small canvas and reads the pixels back to check three effects: dissolving,
 * masks that cut holes into what is drawn below them, and the jelly wobble. Each test sets fields
 * on a sprite, draws, and then looks at single world points, at rows of one pixel column, or at
 * counts over a box. A world unit is 25 px, and world y points up while canvas rows run down, so
 * tests that work in pixels convert by hand. Nothing changes on the canvas until the next draw.
 */
#include "RenderFixture.h"

#include "engine/render/Dissolve.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cmath>

namespace pk {
namespace {

using test::kBlue;
using test::kRed;
using test::kWhite;
using test::near;

class Effects : public test::RenderFixture {
protected:
    // Every pixel of the box falls into exactly one of the three groups, so total() is the size of
    // the box and shares can be taken from it.
    struct Census {
        int whole = 0;   ///< the sprite's own colour
        int clear = 0;   ///< background
        int between = 0; ///< anything else (rim, blend)
        int total() const { return whole + clear + between; }
    };
    /// Counts the canvas pixels inside the world box lo..hi.
    Census census(Vec2 lo, Vec2 hi, Color own) const {
        Census c;
        // The top row comes from hi.y because rows count downwards. A rim of one pixel is left out
        // on each side, so blended edges do not count as part of the effect: a box from -2 to 2
        // covers rows 41 to 138, 98 in all.
        for (int y = static_cast<int>(kHeight / 2 - hi.y * kPixelsPerUnit) + 1;
             y < static_cast<int>(kHeight / 2 - lo.y * kPixelsPerUnit) - 1; ++y)
            for (int x = static_cast<int>(kWidth / 2 + lo.x * kPixelsPerUnit) + 1;
                 x < static_cast<int>(kWidth / 2 + hi.x * kPixelsPerUnit) - 1; ++x) {
                Color p = canvas.pixel(x, y);
                // The sprite's own colour is tried first, so a white sprite would count as whole
                // and never as clear.
                if (near(p, own, 0.06f))
                    ++c.whole;
                else if (near(p, kWhite, 0.06f))
                    ++c.clear;
                else
                    ++c.between;
            }
        return c;
    }
};

// --- Dissolve ---

TEST(DissolveSteps, OnlyWholeIsZeroAndOnlyGoneIsTheLastStep) {
    EXPECT_EQ(dissolveStep(0), 0);
    EXPECT_EQ(dissolveStep(-1), 0);
    EXPECT_EQ(dissolveStep(0.001f), 1) << "a dissolve just begun already shows";
    EXPECT_EQ(dissolveStep(0.5f), kDissolveSteps / 2);
    // The two end steps are kept for exactly 0 and 1. Plain rounding could turn 0.999 into the
    // last step and make the remaining specks vanish early.
    EXPECT_EQ(dissolveStep(0.999f), kDissolveSteps - 1) << "nearly gone is not gone";
    EXPECT_EQ(dissolveStep(1), kDissolveSteps);
    // NaN fails every comparison and has no defined conversion to int, so it needs an answer of
    // its own: the picture stays whole.
    EXPECT_EQ(dissolveStep(std::nanf("")), 0);
}

struct DissolveCase {
    float amount;
    float minLeft, maxLeft; ///< share of the box not yet clear
};

TEST_F(Effects, DissolveEatsThePictureAwayInPatchesNotAsAFade) {
    // The share left need not follow the amount exactly, so each case allows a range. Of the 98 x
    // 98 = 9604 pixels counted, amount 0.5 must leave between about 4034 and 6146.
    const DissolveCase cases[] = {
        {0.0f, 1.0f, 1.0f},
        {0.25f, 0.68f, 0.86f},
        {0.5f, 0.42f, 0.64f},
        {0.95f, 0.01f, 0.15f}, // most of it gone, but not all
    };
    for (const DissolveCase& c : cases) {
        SCOPED_TRACE("amount " + std::to_string(c.amount));
        SceneObject& o = rect("flour", kRed, {0, 0, 0}, {4, 4});
        o.sprite->dissolve = c.amount;
        draw();
        Census n = census({-2, -2}, {2, 2}, kRed);
        // The glowing rim counts as left: only pixels showing the background are gone.
        float left = static_cast<float>(n.total() - n.clear) / static_cast<float>(n.total());
        EXPECT_GE(left, c.minLeft);
        EXPECT_LE(left, c.maxLeft);
        // A whole picture has no rim, so the check for a glow below would fail at amount 0.
        if (c.amount > 0 && c.amount < 0.9f) {
            // Patches: most pixels are either still whole or gone; a fade would
            // leave every pixel in between.
            EXPECT_LT(n.between, n.total() / 4);
            EXPECT_GT(n.between, 0) << "the edge glows";
        }
        // The next case puts its own square in the same place, so this one has to be gone before
        // that is drawn.
        o.destroy();
        scene().endFrame();
    }
}

TEST_F(Effects, DissolveRimIsWarm) {
    // Blue, so that the sprite itself cannot pass for warm: it has too little red, and the white
    // background has too much blue. On a red square the whole pixels would be counted too.
    SceneObject& o = rect("flour", kBlue, {0, 0, 0}, {4, 4});
    o.sprite->dissolve = 0.5f;
    draw();
    int warm = 0;
    // These ranges are the square itself: 4 units are 100 px, centred on pixel (160, 90).
    for (int y = 40; y < 140; ++y)
        for (int x = 110; x < 210; ++x) {
            Color p = canvas.pixel(x, y);
            if (p.r > 0.8f && p.b < 0.6f) ++warm;
        }
    EXPECT_GT(warm, 20) << "orange and yellow pixels where blue meets the holes";
}

// --- Masks ---

class Bites : public Effects {
protected:
    // A red table filling the view (its own top-level object), and a plate
    // holding a blue pizza and a bite at the pizza's right edge.
    void SetUp() override {
        // Fills the whole 320 x 180 px view. It stays outside the plate because a mask cuts only
        // what shares its top-level object.
        rect("table", kRed, {0, 0, 5}, {12.8f, 7.2f});
        plate = &scene().create("plate");
        pizza = &rect("pizza", kBlue, {0, 0, 0}, {4, 4}, plate);
        pizza->sprite->order = 1;
        bite = &rect("eatMask1", kWhite, {2, 0, 0}, {2, 2}, plate);
        // Above the pizza's order of 1: a mask cuts what is drawn below it.
        bite->sprite->order = 2;
        bite->sprite->mask = true;
    }
    // Set anew by SetUp for each test. The objects belong to the scene, so these pointers hold
    // only as long as it does.
    SceneObject* plate = nullptr;
    SceneObject* pizza = nullptr;
    SceneObject* bite = nullptr;
};

TEST_F(Bites, BiteCutsThePizzaAndTheTableShowsThrough) {
    draw();
    // The bite is centred on x = 2 and 2 units wide, so it reaches from 1 to 3, while the pizza
    // ends at 2. The point 1.6 lies in both, 2.5 in the bite alone.
    EXPECT_TRUE(near(at({1.6f, 0}), kRed)) << "the bite: the table under the pizza shows";
    EXPECT_TRUE(near(at({2.5f, 0}), kRed)) << "the table itself is not bitten";
    EXPECT_TRUE(near(at({0, 0}), kBlue)) << "the rest of the pizza is whole";
    EXPECT_TRUE(near(at({1.6f, 1.6f}), kBlue)) << "the bite is round, not its box";
}

TEST_F(Bites, HiddenBiteCutsNothingAndShowingItCutsAgain) {
    bite->sprite->visible = false;
    draw();
    EXPECT_TRUE(near(at({1.6f, 0}), kBlue));
    bite->sprite->visible = true;
    draw();
    EXPECT_TRUE(near(at({1.6f, 0}), kRed));
}

TEST_F(Bites, BiteDrawnBelowThePizzaDoesNotCutIt) {
    bite->sprite->order = 0;
    draw();
    EXPECT_TRUE(near(at({1.6f, 0}), kBlue));
}

TEST_F(Bites, BitePictureCutsItsOwnShape) {
    std::string disc = art.write("disc.svg", test::kDiscSvg);
    bite->sprite->image = disc;
    bite->setLocalPosition({0, 0, 0});
    bite->sprite->size = {2, 2};
    draw();
    EXPECT_TRUE(near(at({0, 0}), kRed));
    // This point is about 1.2 from the centre: beyond the disc's radius of 1, yet within the box,
    // which reaches 1 unit along each axis. A cut by the box would show red here.
    EXPECT_TRUE(near(at({0.85f, 0.85f}), kBlue)) << "outside the disc, inside its box";
}

TEST_F(Bites, BiteMovesWithThePlateAndFollowsItsPlaceOnThePizza) {
    // Drawn once in the old place first, so a cut kept from that frame would show up after the
    // move.
    draw();
    plate->setLocalPosition({-3, 1, 0});
    draw();
    EXPECT_TRUE(near(at({-3 + 1.6f, 1}), kRed));
    EXPECT_TRUE(near(at({-3, 1}), kBlue));
    // Only the place relative to the plate changes: the bite now covers -3 to -1 there, so the
    // hole moves to the left edge and the right one closes.
    bite->setLocalPosition({-2, 0, 0}); // bite the other side
    draw();
    EXPECT_TRUE(near(at({-3 + 1.6f, 1}), kBlue));
    EXPECT_TRUE(near(at({-3 - 1.6f, 1}), kRed));
}

TEST_F(Bites, BiteCutsAPictureThatIsMirrored) {
    std::string white = art.write("white.svg", test::kWhiteSvg);
    pizza->sprite->image = white;
    pizza->sprite->color = kBlue;
    // Mirroring turns the pizza's picture, but the bite is its sibling under the plate and stays
    // where it is. A cut made in the picture's own coordinates without undoing the flip would land
    // on the left.
    pizza->sprite->flipX = true;
    draw();
    EXPECT_TRUE(near(at({1.6f, 0}), kRed));
    EXPECT_TRUE(near(at({-1.6f, 0}), kBlue));
    // Switched off before the half turn about y, so that the turn alone does the mirroring; both
    // together would cancel out.
    pizza->sprite->flipX = false;
    pizza->setLocalEuler({0, 180, 0});
    draw();
    EXPECT_TRUE(near(at({1.6f, 0}), kRed));
    EXPECT_TRUE(near(at({-1.6f, 0}), kBlue));
}

// --- Jelly ---

TEST_F(Effects, JellyWobblesThePictureButNotTheTransform) {
    SceneObject& o = rect("jelly", kRed, {0, -3, 0}, {4, 4}); // stands at y 165 px
    // The pivot is the bottom middle, so the square stands on its position and reaches from row
    // 165 up to row 65, where the wobble must show.
    o.sprite->pivot = {0.5f, 0};
    o.sprite->jelly = true;
    auto topRow = [&] { // the highest red pixel in the middle column
        for (int y = 0; y < kHeight; ++y)
            if (near(canvas.pixel(160, y), kRed)) return y;
        return -1;
    };
    auto bottomRow = [&] {
        for (int y = kHeight - 1; y >= 0; --y)
            if (near(canvas.pixel(160, y), kRed)) return y;
        return -1;
    };
    // Each value starts at the far end of its range, so the first sample replaces it.
    int minTop = kHeight, maxTop = -1, minBottom = kHeight, maxBottom = -1;
    for (int i = 0; i < 12; ++i) {
        frames(2); // 1/30 s: a few samples per wobble
        draw();
        minTop = std::min(minTop, topRow());
        maxTop = std::max(maxTop, topRow());
        minBottom = std::min(minBottom, bottomRow());
        maxBottom = std::max(maxBottom, bottomRow());
    }
    EXPECT_GE(maxTop - minTop, 3) << "the top goes up and down";
    EXPECT_LE(maxBottom - minBottom, 1) << "the bottom stays on the table";
    EXPECT_EQ(o.localPosition(), (Vec3{0, -3, 0}));
    EXPECT_EQ(o.localScale(), (Vec3{1, 1, 1}));

    o.sprite->jelly = false;
    draw();
    // With the wobble off, the top is back at its resting place: 165 - 100 = 65.
    EXPECT_NEAR(topRow(), 65, 1);
}

// A picture's wobble on the software back end is drawn as strips of its rows:
// none may be left out or stretched past the others, whatever the moment.
TEST_F(Effects, AJellyPictureWobblesWholeWithNoRowMissing) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    SceneObject& o = picture("jelly", halves, {0, -3, 0}, {4, 4}); // 100 x 100 px on y 65..165
    o.sprite->pivot = {0.5f, 0};
    o.sprite->jelly = true;
    // The third number counts breaks, not missing rows: colour at rows 70 and 73 with nothing
    // between them is one gap.
    auto rowsOf = [&](int x, Color c) { // first and last row of `c` in column x, and any gap
        int first = -1, last = -1, gaps = 0;
        for (int y = 0; y < kHeight; ++y)
            if (near(canvas.pixel(x, y), c)) {
                if (first < 0) first = y;
                if (last >= 0 && y > last + 1) ++gaps;
                last = y;
            }
        return std::array<int, 3>{first, last, gaps};
    };
    int minTop = kHeight, maxTop = -1;
    for (int i = 0; i < 12; ++i) {
        frames(2);
        draw();
        // The picture spans columns 110 to 210 and changes colour at 160, so these two columns lie
        // well inside the red and the blue half.
        auto left = rowsOf(140, kRed), right = rowsOf(180, kBlue);
        EXPECT_EQ(left[2], 0) << "a gap in the red half at frame " << i;
        EXPECT_EQ(right[2], 0) << "a gap in the blue half at frame " << i;
        // The bottom edge is at 165, which makes 164 the last row filled.
        EXPECT_NEAR(left[1], 164, 1) << "the bottom stays on the table";
        EXPECT_NEAR(left[0], right[0], 1) << "both halves rise alike";
        minTop = std::min(minTop, left[0]);
        maxTop = std::max(maxTop, left[0]);
    }
    EXPECT_GE(maxTop - minTop, 3) << "the top goes up and down";
}

} // namespace
} // namespace pk
