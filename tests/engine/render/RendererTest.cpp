// Sections: Order; What is not drawn; Colour; Transform and flips; Other renderers; Art problems;
// Sizes

#include "RenderFixture.h"

#include "engine/scene/Scene.h"

#include "engine/render/PngFile.h"

#include <cmath>
#include <future>

namespace pk {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::near;

// Each test builds a few objects in the fixture's scene, draws one or more frames into a software
// canvas and reads single pixels back, so the whole path from scene data to picture is checked.
// Without a camera the 320 x 180 canvas shows x -6.4 to 6.4 and y -3.6 to 3.6 around the origin,
// on white. Probe points are picked where a wrong result would show another colour. Objects stay
// in the scene after a draw, so loops over cases switch theirs off before the next pass. Tests
// that need another canvas size or a fresh art count make a second Renderer over the same scene.
class Drawing : public test::RenderFixture {};

// --- Order ---

struct OrderCase {
    const char* what;
    int firstOrder;
    float firstZ;
    int secondOrder;
    float secondZ;
    // Picks the colour expected in the overlap: red for the first object, blue for the second.
    bool firstOnTop;
};

// The first object is made before the second in each case, so "later in the scene" means the blue
// one. Every row sets one rule against the weaker ones: in the first, order 2 beats order 1
// although z 5 is farther than z -5.
TEST_F(Drawing, OverlapShowsSortingOrderThenNearerZThenLaterInScene) {
    const OrderCase cases[] = {
        {"higher order wins though earlier and farther", 2, 5, 1, -5, true},
        {"same order: nearer (smaller z) wins though earlier", 0, -1, 0, 1, true},
        {"same order and z: later in the scene wins", 0, 0, 0, 0, false},
        {"lower order loses though nearer and later", 0, -3, 1, 3, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& a = rect("a", kRed, {0, 0, c.firstZ});
        a.sprite->order = c.firstOrder;
        // Red covers x -1 to 1 and blue -0.5 to 1.5, so the probe at x 0.2 lies under both and
        // shows only the winner.
        SceneObject& b = rect("b", kBlue, {0.5f, 0, c.secondZ});
        b.sprite->order = c.secondOrder;
        draw();
        EXPECT_TRUE(near(at({0.2f, 0}), c.firstOnTop ? kRed : kBlue));
        // The objects stay in the scene, so both are switched off here. Otherwise the red one of
        // the first case, with order 2, would cover the later cases.
        a.setActive(false);
        b.setActive(false);
    }
}

TEST_F(Drawing, InterfaceIsAboveTheWorldAndDoesNotFollowTheCamera) {
    SceneObject& world = rect("world", kRed, {1, 0, 0});
    // An order far above the button's shows that the interface is a layer of its own: sorting
    // order does not lift a world sprite over it.
    world.sprite->order = 1000;
    SceneObject& button = rect("button", kBlue, {1, 0, 0}, {1, 1});
    button.ui = true;
    SceneObject& cam = scene().create("camera");
    cam.camera = Camera{};
    // With the camera at x 1 the world sprite, which covers x 0 to 2, appears at -1 to 1. The
    // button keeps 0.5 to 1.5. So 0.2 is red beside the button, and 1.8, which would be red
    // without the camera, is background.
    cam.setLocalPosition({1, 0, 0}); // the world slides left by one unit
    draw();
    EXPECT_TRUE(near(at({1, 0}), kBlue)) << "the button stays at design point (1, 0)";
    EXPECT_TRUE(near(at({0.2f, 0}), kRed)) << "the world sprite moved to the centre";
    EXPECT_TRUE(near(at({1.8f, 0}), kWhite)) << "and its right part moved off that spot";
}

// The label has no ui flag of its own and gets its layer from the panel above it. Were it sorted
// as a world object, the larger world sprite with order 50 would hide it.
TEST_F(Drawing, ChildOfAnInterfaceObjectIsInTheInterfaceToo) {
    SceneObject& panel = scene().create("panel");
    panel.ui = true;
    rect("label", kBlue, {0, 0, 0}, {1, 1}, &panel);
    SceneObject& world = rect("world", kRed);
    world.sprite->order = 50;
    draw();
    EXPECT_TRUE(near(at({0, 0}), kBlue));
}

// --- What is not drawn ---

TEST_F(Drawing, HiddenInactiveAndSeeThroughThingsAreNotDrawn) {
    // Each object stands at its own x, so a failing probe names the reason that was missed. Here
    // the parent is inactive and the child itself is not.
    SceneObject& off = scene().create("off");
    off.setActive(false);
    rect("underOff", kRed, {-4, 0, 0}, {1, 1}, &off);
    rect("hidden", kRed, {-2, 0, 0}, {1, 1}).sprite->visible = false;
    // Visible and full-sized, but with alpha 0.
    rect("clear", {1, 0, 0, 0}, {0, 0, 0}, {1, 1});
    SceneObject& gone = rect("gone", kRed, {2, 0, 0}, {1, 1});
    // A dissolve of 1 means fully gone, though the colour is still opaque.
    gone.sprite->dissolve = 1;
    SceneObject& flat = rect("flat", kRed, {4, 0, 0}, {1, 1});
    // A zero x scale leaves a picture of no width, which must not come out as a thin line.
    flat.setLocalScale({0, 1, 1});
    // No engine frame runs between destroy() and draw(), so the renderer must leave the object out
    // straight away.
    rect("dying", kRed, {4, 2, 0}, {1, 1}).destroy();
    draw();
    for (float x : {-4.f, -2.f, 0.f, 2.f, 4.f})
        EXPECT_TRUE(near(at({x, 0}), kWhite)) << "at x " << x;
    EXPECT_TRUE(near(at({4, 2}), kWhite));
}

// A NaN or infinity may sit in a position, scale, size, parent scale, text size, fill amount or
// particle. Each bad object must be skipped alone, without stopping the frame for the good one.
TEST_F(Drawing, NumbersGoneBadDrawNothingAndTheRestStillDraws) {
    const float nan = std::nanf(""), inf = INFINITY;
    rect("badPlace", kRed, {nan, 0, 0});
    rect("badScale", kRed).setLocalScale({inf, 1, 1});
    rect("badSize", kRed, {}, {nan, 2});
    // The child's own numbers are fine. The NaN reaches it only through its parent's scale.
    SceneObject& parent = scene().create("badParent");
    parent.setLocalScale({nan, nan, 1});
    rect("underBadParent", kRed, {}, {2, 2}, &parent);
    SceneObject& text = scene().create("badText");
    text.textMesh = TextMesh{"x", true, nan};
    SceneObject& bar = scene().create("badBar");
    bar.fillImage = FillImage{"", {2, 2}, nan, true, kRed, true};
    SceneObject& dust = scene().create("badDust");
    dust.particles = ParticleEmitter{};
    ParticleEmitter::Particle p;
    p.pos = {nan, inf, 0};
    p.color = kRed;
    dust.particles->particles.push_back(p);
    // The place is made good again so that the second particle fails by its size alone.
    p.pos = {};
    p.size = inf;
    dust.particles->particles.push_back(p);
    rect("good", kBlue, {4, 2, 0}, {1, 1});
    draw();
    // Most of the bad objects would sit at the origin if drawn with a default in place of the bad
    // number, so this probe catches such a fallback.
    EXPECT_TRUE(near(at({0, 0}), kWhite)) << test::describe(at({0, 0}));
    EXPECT_TRUE(near(at({4, 2}), kBlue));
}

// --- Colour ---

TEST_F(Drawing, TintAndAlphaMultiplyWithToolkitColour) {
    std::string white = art.write("white.svg", test::kWhiteSvg);
    // z 1 puts the blue sheet behind the three sprites, so whatever alpha lets through is blue.
    rect("back", kBlue, {0, 0, 1}, {12, 6});
    rect("half", {1, 0, 0, 0.5f}, {-3, 0, 0});
    SceneObject& tinted = picture("tinted", white, {0, 0, 0});
    tinted.sprite->color = {1, 1, 0, 1};
    // The two colours multiply per component: (1, 1, 0) times (0.5, 1, 1) gives (0.5, 1, 0) on a
    // white picture.
    tinted.toolkitSprite = ToolkitSprite{{0.5f, 1, 1, 1}};
    SceneObject& faded = picture("faded", white, {3, 0, 0});
    faded.toolkitSprite = ToolkitSprite{{1, 1, 1, 0.5f}};
    draw();
    // Half red over blue: 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1) = (0.5, 0, 0.5). The faded white
    // picture at x 3 blends the same way to (0.5, 0.5, 1).
    EXPECT_TRUE(near(at({-3, 0}), {0.5f, 0, 0.5f, 1})) << test::describe(at({-3, 0}));
    EXPECT_TRUE(near(at({0, 0}), {0.5f, 1, 0, 1})) << test::describe(at({0, 0}));
    EXPECT_TRUE(near(at({3, 0}), {0.5f, 0.5f, 1, 1})) << test::describe(at({3, 0}));
}

// --- Transform and flips ---

struct PoseCase {
    const char* what;
    Vec3 euler;
    bool flipX, flipY;
    Color left, right; ///< at x -0.5 and +0.5 of a 2-unit picture at the origin
};

// The picture is red on the left and blue on the right, so a swap of the two probes shows a mirror
// or a half turn. A flip and a half turn about y are both mirrors, so together they cancel out.
// What flipY does to top and bottom cannot be seen with this picture; the next test covers it.
TEST_F(Drawing, FlipsAndTurnsShowThePictureTheRightWayRound) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    const PoseCase cases[] = {
        {"as drawn", {0, 0, 0}, false, false, kRed, kBlue},
        {"flipX mirrors", {0, 0, 0}, true, false, kBlue, kRed},
        {"a half turn about y mirrors", {0, 180, 0}, false, false, kBlue, kRed},
        {"flipX and a half turn about y undo each other", {0, 180, 0}, true, false, kRed, kBlue},
        {"a half turn in the plane", {0, 0, 180}, false, false, kBlue, kRed},
        {"flipY keeps left and right", {0, 0, 0}, false, true, kRed, kBlue},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& o = picture("pic", halves);
        o.setLocalEuler(c.euler);
        o.sprite->flipX = c.flipX;
        o.sprite->flipY = c.flipY;
        draw();
        EXPECT_TRUE(near(at({-0.5f, 0}), c.left)) << test::describe(at({-0.5f, 0}));
        EXPECT_TRUE(near(at({0.5f, 0}), c.right)) << test::describe(at({0.5f, 0}));
        o.setActive(false);
    }
}

TEST_F(Drawing, FlipYAndQuarterTurnMoveTopAndBottom) {
    std::string topBottom = art.write("tb.svg", test::kTopBottomSvg);
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    SceneObject& flipped = picture("flipped", topBottom, {-3, 0, 0});
    // The file is green above black, so the flip puts black at y 0.5 and green at y -0.5.
    flipped.sprite->flipY = true;
    SceneObject& turned = picture("turned", halves, {3, 0, 0});
    turned.setLocalEuler({0, 0, 90}); // counter-clockwise: the left (red) half goes down
    draw();
    EXPECT_TRUE(near(at({-3, 0.5f}), kBlack));
    EXPECT_TRUE(near(at({-3, -0.5f}), kGreen));
    EXPECT_TRUE(near(at({3, -0.5f}), kRed)) << test::describe(at({3, -0.5f}));
    EXPECT_TRUE(near(at({3, 0.5f}), kBlue)) << test::describe(at({3, 0.5f}));
}

TEST_F(Drawing, SpinAboutYNarrowsThePicture) {
    // The card is 2 units wide, so at half width it covers x -0.5 to 0.5. The probes at 0.4 are
    // inside; those at 0.7 are outside but would be red on an unturned card.
    rect("card", kRed).setLocalEuler({0, 60, 0}); // cos 60 = half as wide
    draw();
    EXPECT_TRUE(near(at({0.4f, 0}), kRed));
    EXPECT_TRUE(near(at({-0.4f, 0}), kRed));
    EXPECT_TRUE(near(at({0.7f, 0}), kWhite));
    EXPECT_TRUE(near(at({-0.7f, 0}), kWhite));
}

TEST_F(Drawing, TurnInThePlaneMakesADiamondOfASquare) {
    std::string white = art.write("white.svg", test::kWhiteSvg);
    // The local name hides the fixture's method, so the call needs this->.
    SceneObject& picture = this->picture("picture", white, {-3, 0, 0});
    picture.sprite->color = kBlue;
    picture.setLocalEuler({0, 0, 45});
    rect("plain", kRed, {3, 0, 0}).setLocalEuler({0, 0, 45});
    draw();
    for (float x : {-3.f, 3.f}) {
        SCOPED_TRACE(x);
        Color own = x < 0 ? kBlue : kRed;
        EXPECT_TRUE(near(at({x, 1.3f}), own)) << "a corner points up";
        EXPECT_TRUE(near(at({x + 1.3f, 0}), own)) << "and one to the side";
        EXPECT_TRUE(near(at({x + 0.85f, 0.85f}), kWhite)) << "the square's corner is gone";
        EXPECT_TRUE(near(at({x, 0}), own));
    }
}

TEST_F(Drawing, PivotIsThePointThatSitsOnTheObject) {
    SceneObject& o = rect("post", kRed, {0, 0, 0}, {1, 2});
    // Pivot y counts from the bottom edge, so the 2-unit post covers y 0 to 2. A centred pivot
    // would give -1 to 1 and fail both probes: 1.5 would be white and -0.5 red.
    o.sprite->pivot = {0.5f, 0}; // stands on its foot
    draw();
    EXPECT_TRUE(near(at({0, 1.5f}), kRed));
    EXPECT_TRUE(near(at({0, -0.5f}), kWhite));
}

TEST_F(Drawing, CameraZoomTwoShowsHalfTheWidthAroundTheCamera) {
    rect("unit", kRed, {2, 1, 0}, {1, 1});
    SceneObject& cam = scene().create("camera");
    cam.camera = Camera{2};
    cam.setLocalPosition({2, 1, -10});
    draw();
    // One unit now spans 50 px around the canvas centre.
    EXPECT_TRUE(near(canvas.pixel(160 + 23, 90 - 23), kRed));
    // The 1-unit square reaches 25 px from the centre each way, so 23 px is inside and 28 px
    // outside.
    EXPECT_TRUE(near(canvas.pixel(160 - 23, 90 + 23), kRed));
    EXPECT_TRUE(near(canvas.pixel(160 + 28, 90), kWhite));
    EXPECT_TRUE(near(canvas.pixel(160, 90 + 28), kWhite));
}

// The design area is 12.8 x 7.2 units. Stretched to 200 x 200, half of each side becomes 100 px,
// so the rectangle fills pixels 50 to 150 on both axes. With one scale for both axes it could not
// be square, and the corner probes would fail.
TEST_F(Drawing, DesignAreaIsStretchedToAWindowOfAnotherShape) {
    SoftwareCanvas tall(200, 200);
    RenderOptions stretched = options();
    stretched.fit = Fit::Stretch;
    // A second renderer is needed because the fixture's one draws into its own 320 x 180 canvas.
    Renderer r(tall.renderer(), stretched);
    rect("wide", kRed, {0, 0, 0}, {6.4f, 3.6f}); // a quarter of the design area
    r.draw(scene());
    EXPECT_TRUE(near(tall.pixel(52, 52), kRed));
    EXPECT_TRUE(near(tall.pixel(147, 147), kRed));
    EXPECT_TRUE(near(tall.pixel(46, 100), kWhite));
    EXPECT_TRUE(near(tall.pixel(100, 46), kWhite));
}

// --- Other renderers ---

TEST_F(Drawing, FillImageRevealsFromTheLeftOrFromTheBottom) {
    std::string white = art.write("white.svg", test::kWhiteSvg);
    SceneObject& bar = scene().create("bar");
    bar.setLocalPosition({-3, 0, 0});
    // The bar covers x -5 to -1, and a quarter of its 4 units shows: -5 to -4. The last flag picks
    // the direction, true for left to right and false for bottom to top.
    bar.fillImage = FillImage{white, {4, 1}, 0.25f, true, kRed, true};
    SceneObject& jar = scene().create("jar");
    jar.setLocalPosition({3, 0, 0});
    // An empty image name gives a plain coloured fill. The jar covers y -2 to 2 and half of it
    // shows, -2 to 0.
    jar.fillImage = FillImage{"", {1, 4}, 0.5f, true, kBlue, false};
    SceneObject& empty = scene().create("empty");
    empty.setLocalPosition({0, 2.5f, 0});
    empty.fillImage = FillImage{"", {2, 1}, 0, true, kBlue, true};
    draw();
    EXPECT_TRUE(near(at({-4.8f, 0}), kRed)) << "left quarter shown";
    EXPECT_TRUE(near(at({-4.2f, 0}), kRed));
    EXPECT_TRUE(near(at({-3.5f, 0}), kWhite)) << "the rest not yet";
    EXPECT_TRUE(near(at({3, -1.5f}), kBlue)) << "bottom half shown";
    EXPECT_TRUE(near(at({3, 1}), kWhite));
    EXPECT_TRUE(near(at({0, 2.5f}), kWhite)) << "amount 0 shows nothing";
}

// A bar whose far tenth is blue, the rest red (its "rounded end"), along x or y.
constexpr const char* kBarAlongX =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100">)"
    R"(<rect x="0" y="0" width="360" height="100" fill="#ff0000"/>)"
    R"(<rect x="360" y="0" width="40" height="100" fill="#0000ff"/></svg>)";
// SVG y runs downwards, so the blue strip at y 0 is the top: the far end of a jar that fills from
// the bottom.
constexpr const char* kBarAlongY =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="400">)"
    R"(<rect x="0" y="40" width="100" height="360" fill="#ff0000"/>)"
    R"(<rect x="0" y="0" width="100" height="40" fill="#0000ff"/></svg>)";

// The shown part is amount * 4 units long and its last 0.4 must be the blue end. At 0.5 that is 2
// units, red to 1.6 and blue from there to 2. At 0.15 it is 0.6 units, red to 0.2 and blue to 0.6.
// The same distances are probed along x on the bar and along y on the jar.
TEST_F(Drawing, FillImageWithAnEndDrawsThePicturesFarEndWhereTheShownPartEnds) {
    struct Case {
        const char* what;
        float amount;
        float end;
        // A negative endAt means that there is no end piece to probe.
        float bodyAt, endAt, pastAt; ///< distances from the filling side, units
    };
    // A 4-unit bar; its end piece is 0.4 long.
    const Case cases[] = {
        {"half: the body, then the end, then nothing", 0.5f, 0.4f, 1.0f, 1.8f, 2.3f},
        {"whole: the picture as it is", 1, 0.4f, 2.0f, 3.8f, 4.3f},
        {"shorter than two ends: the end still closes it", 0.15f, 0.4f, 0.15f, 0.45f, 0.8f},
        {"no end: cut straight", 0.5f, 0, 1.8f, -1, 2.3f},
    };
    std::string alongX = art.write("barX.svg", kBarAlongX);
    std::string alongY = art.write("barY.svg", kBarAlongY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& bar = scene().create("bar");
        bar.setLocalPosition({-3, 1, 0}); // from x -5 to -1
        bar.fillImage = FillImage{alongX, {4, 1}, c.amount, true, kWhite, true, c.end};
        SceneObject& jar = scene().create("jar");
        jar.setLocalPosition({3, 0, 0}); // from y -2 to 2
        jar.fillImage = FillImage{alongY, {1, 4}, c.amount, true, kWhite, false, c.end};
        draw();
        EXPECT_TRUE(near(at({-5 + c.bodyAt, 1}), kRed)) << test::describe(at({-5 + c.bodyAt, 1}));
        EXPECT_TRUE(near(at({3, -2 + c.bodyAt}), kRed));
        if (c.endAt >= 0) {
            EXPECT_TRUE(near(at({-5 + c.endAt, 1}), kBlue))
                << test::describe(at({-5 + c.endAt, 1}));
            EXPECT_TRUE(near(at({3, -2 + c.endAt}), kBlue));
        }
        EXPECT_TRUE(near(at({-5 + c.pastAt, 1}), kWhite));
        EXPECT_TRUE(near(at({3, -2 + c.pastAt}), kWhite));
        bar.setActive(false);
        jar.setActive(false);
    }
}

TEST_F(Drawing, ParticlesAreDrawnInTheWorldAtTheirOwnOrder) {
    SceneObject& table = rect("table", kBlue, {0, 0, 0}, {6, 4});
    table.sprite->order = 1;
    SceneObject& salt = scene().create("salt");
    salt.particles = ParticleEmitter{};
    salt.particles->order = 2;
    // push_back stores a copy, so p is reused and only the changed fields differ from one particle
    // to the next.
    ParticleEmitter::Particle p;
    p.pos = {1, 1, 0};
    p.size = 0.6f;
    p.color = kRed;
    salt.particles->particles.push_back(p);
    p.pos = {-1, -1, 0};
    p.color = kGreen;
    salt.particles->particles.push_back(p);
    p.pos = {-2, 1, 0};
    p.color = {1, 0, 0, 0}; // faded out
    salt.particles->particles.push_back(p);
    draw();
    EXPECT_TRUE(near(at({1, 1}), kRed, 0.1f)) << test::describe(at({1, 1}));
    EXPECT_TRUE(near(at({-1, -1}), kGreen, 0.1f));
    EXPECT_TRUE(near(at({-2, 1}), kBlue));
    // This point is 0.71 units from the red particle's centre, farther than its size of 0.6.
    EXPECT_TRUE(near(at({1.5f, 1.5f}), kBlue)) << "a small disc, not a square";

    // Only the number changes on the same emitter, so the order has to be read afresh at each
    // draw. It is now below the table's 1.
    salt.particles->order = 0;
    draw();
    EXPECT_TRUE(near(at({1, 1}), kBlue)) << "behind the table now";
}

// Counts the dark pixels in a box; x1 and y1 are not included. White adds up to 3 and a
// half-covered grey edge to about 1.5, so only pixels below 1.2, mostly letter strokes, count. A
// pure red or blue adds up to 1 and would count as dark too.
int darkPixels(const SoftwareCanvas& c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color p = c.pixel(x, y);
            if (p.r + p.g + p.b < 1.2f) ++n;
        }
    return n;
}

// Counts dark pixels near each text instead of comparing letters, since the font depends on the
// machine. The hidden text is left at the origin, and the middle box around it does not overlap
// the other two.
TEST_F(Drawing, TextsAreDrawnInTheirColourWhereTheyStand) {
    if (findFont("", art.dir()).empty()) GTEST_SKIP() << "no font on this machine";
    SceneObject& coins = scene().create("coins");
    coins.setLocalPosition({-3, 2, 0});
    coins.uiText = UiText{"1234", true, 1.0f};
    SceneObject& sign = scene().create("sign");
    sign.setLocalPosition({3, -2, 0});
    sign.textMesh = TextMesh{"Pizza", true, 1.0f};
    SceneObject& hidden = scene().create("hidden");
    hidden.textMesh = TextMesh{"Pizza", false, 1.0f};
    draw();
    // Boxes of about two letter heights around each text (25 px per unit).
    int ui = darkPixels(canvas, 160 - 125, 90 - 50 - 25, 160 - 25, 90 - 50 + 25);
    int world = darkPixels(canvas, 160 + 25, 90 + 50 - 25, 160 + 125, 90 + 50 + 25);
    int middle = darkPixels(canvas, 130, 70, 190, 110);
    EXPECT_GT(ui, 40);
    EXPECT_GT(world, 40);
    EXPECT_EQ(middle, 0) << "a hidden text mesh draws nothing";
}

// With the camera at y 3 the label at the origin appears at y -3, which is 75 px below the centre.
// The score has no ui flag, yet its uiText keeps it at y 2.5, about 62 px above the centre.
TEST_F(Drawing, WorldTextFollowsTheCameraAndInterfaceTextDoesNot) {
    if (findFont("", art.dir()).empty()) GTEST_SKIP() << "no font on this machine";
    SceneObject& label = scene().create("label");
    label.textMesh = TextMesh{"OOO", true, 1.0f};
    SceneObject& score = scene().create("score");
    score.uiText = UiText{"OOO", true, 1.0f};
    score.setLocalPosition({0, 2.5f, 0});
    SceneObject& cam = scene().create("camera");
    cam.camera = Camera{};
    cam.setLocalPosition({0, 3, 0}); // the world moves down by 3 units
    draw();
    EXPECT_GT(darkPixels(canvas, 110, 90 + 75 - 12, 210, 90 + 75 + 12), 20);
    // The strip across the centre must be empty: the label has left it, and a score that followed
    // the camera would land just below the centre, at y -0.5.
    EXPECT_EQ(darkPixels(canvas, 110, 90 - 12, 210, 90 + 12), 0);
    EXPECT_GT(darkPixels(canvas, 110, 90 - 62 - 12, 210, 90 - 62 + 12), 20);
}

// --- Art problems ---

TEST_F(Drawing, BrokenPictureIsMagentaAndLoggedOnceNamingFileAndObject) {
    std::string broken = art.write("broken.svg", "<svg this is not finished");
    picture("cake", broken, {-2, 0, 0});
    picture("cake2", broken, {2, 0, 0});
    draw();
    // Two objects share the bad file and two frames are drawn, yet one error is expected. A report
    // for each object or each frame would flood the log.
    draw();
    Color c = at({-2, 0.3f});
    // Either a bright or a dark magenta is accepted at this point.
    EXPECT_TRUE(near(c, {1, 0, 1, 1}) || near(c, {0.353f, 0, 0.353f, 1})) << test::describe(c);
    EXPECT_FALSE(near(at({2, 0}), kWhite));
    EXPECT_EQ(logs.errors, 1);
    EXPECT_TRUE(logs.has("art/broken.svg"));
    EXPECT_TRUE(logs.has("cake"));
}

TEST_F(Drawing, PictureFileGoneAtDrawTimeIsMagentaNotACrash) {
    // No file is written under this name. picture() just stores the text, so the miss first comes
    // up in draw().
    picture("ghost", "art/nowhere.svg");
    draw();
    EXPECT_FALSE(near(at({0, 0}), kWhite));
    EXPECT_EQ(logs.errors, 1);
    EXPECT_TRUE(logs.has("art/nowhere.svg"));
}

// --- Sizes ---

TEST_F(Drawing, ArtIsRasterisedAgainWhenTheTargetChangesSize) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    picture("pic", halves);
    draw();
    draw();
    // The second frame reuses the first one's raster: the count stays at 1 while the size on
    // screen does not change.
    EXPECT_EQ(renderer->art().rasterisations(), 1);
    SoftwareCanvas big(1280, 720);
    // The larger target gets its own renderer with its own art count, so it must make the picture
    // once at the new size.
    Renderer r(big.renderer(), options());
    r.draw(scene());
    EXPECT_EQ(r.art().rasterisations(), 1);
    // At 100 px per unit the 2-unit picture is drawn 200 px wide, pixel for pixel.
    EXPECT_TRUE(near(big.pixel(640 - 99, 360), kRed));
    EXPECT_TRUE(near(big.pixel(640 + 99, 360), kBlue));
    // The picture reaches 100 px each way from the centre, so 99 is still coloured and 101 is
    // background.
    EXPECT_TRUE(near(big.pixel(640 - 101, 360), kWhite));
}

// Art is rasterised from the scene and the canvas size before any draw, then handed over with
// adopt(). The following draw must find every piece it needs, and the frame must match one drawn
// the ordinary way.
TEST_F(Drawing, AFirstFrameRasterisedAheadIsDrawnWithoutRasterisingAgain) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    std::string white = art.write("white.svg", test::kWhiteSvg);
    picture("pic", halves, {-2, 0, 0});
    picture("small", white, {2, 0, 0}, {1, 1}).sprite->color = {1, 0.5f, 0.5f, 1};
    picture("mirrored", halves, {0, 2, 0}).sprite->flipX = true;
    SoftwareCanvas fresh(kWidth, kHeight);
    Renderer r(fresh.renderer(), options());
    r.adopt(Renderer::rasteriseAhead(scene(), kWidth, kHeight, options()));
    int ahead = r.art().rasterisations();
    // Two files give three pieces, since the mirrored picture counts apart from the plain one.
    EXPECT_EQ(ahead, 3);
    r.draw(scene());
    EXPECT_EQ(r.art().rasterisations(), ahead);
    draw(); // the same frame drawn the ordinary way
    // Every seventh pixel each way is compared. The tolerance of 0.005 is little more than one
    // step of 8-bit colour (1/255 = 0.0039), and ASSERT stops at the first difference instead of
    // reporting hundreds.
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7)
            ASSERT_TRUE(near(fresh.pixel(x, y), canvas.pixel(x, y), 0.005f)) << x << "," << y;
}

// The window ends at x -6.4 and 6.4, so the pictures at -30 and 30 are off it. They come back as
// wishes in later, are made apart from the first frame, and raise the count from 1 to 3 once
// taken.
TEST_F(Drawing, WhatAFirstFrameHasOffTheScreenIsMadeAfterItAndNotTwice) {
    std::string halves = art.write("halves.svg", test::kHalvesSvg);
    std::string white = art.write("white.svg", test::kWhiteSvg);
    picture("pic", halves, {-2, 0, 0});
    SceneObject& away = picture("away", white, {30, 0, 0}); // beyond the window's right edge
    picture("far", halves, {-30, 0, 0}, {3, 3});            // and its left edge
    SoftwareCanvas fresh(kWidth, kHeight);
    Renderer r(fresh.renderer(), options());
    std::vector<ArtCache::Wish> later;
    r.adopt(Renderer::rasteriseAhead(scene(), kWidth, kHeight, options(), nullptr, &later));
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].image, white);
    EXPECT_EQ(r.art().rasterisations(), 1) << "only what the first frame shows";
    // The task does nothing until it is called, which lets the test decide when the worker is done
    // without a thread. It holds later by reference, so that list must live until the call.
    std::packaged_task<ArtCache::Ahead()> making(
        [&] { return ArtCache::rasteriseAhead(options().dataDir, later); });
    r.adoptLater(making.get_future(), scene());
    // The future is not ready yet, so this draw must neither wait for it nor make the art itself.
    // Waiting would hang the test, as the task runs later on this same thread.
    r.draw(scene());
    EXPECT_EQ(r.art().rasterisations(), 1) << "the first frame leaves it to the worker";
    // Runs the task here and makes the future ready, so the next draw can take the two pieces.
    making();
    r.draw(scene());
    EXPECT_EQ(r.art().rasterisations(), 3) << "taken once made";
    // Brings the white picture into view at the size already made for it, so no new raster is
    // needed.
    away.setLocalPosition({2, 0, 0});
    r.draw(scene());
    EXPECT_EQ(r.art().rasterisations(), 3) << "on the screen now, and not made again";
}

TEST_F(Drawing, ScreenshotPngHoldsTheDrawnFrame) {
    rect("r", kRed);
    draw();
    std::string path = art.dir() + "/shot.png";
    ASSERT_TRUE(canvas.savePng(path));
    SurfacePtr back = readPng(path);
    // Stops here if the file could not be read, before the surface is used below.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, kWidth);
    EXPECT_EQ(back->h, kHeight);
    // One known format lets each pixel be read as a single 0xAARRGGBB number, whatever layout the
    // PNG was loaded in.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto px = [&](int x, int y) {
        // pitch is the row length in bytes and may include padding, so the row is found through a
        // byte pointer before the cast to 32-bit pixels.
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch)[x];
    };
    // The 2-unit square covers 25 px each way from the centre (160, 90), so this pixel is opaque
    // red. (5, 5) is the opaque white background.
    EXPECT_EQ(px(160, 90), 0xffff0000u);
    EXPECT_EQ(px(5, 5), 0xffffffffu);
}

} // namespace
} // namespace pk
