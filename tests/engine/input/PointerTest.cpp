#include "../Fixture.h"

#include "engine/input/HitTest.h"
#include "engine/scene/Script.h"

namespace pk {
namespace {

using test::EngineFixture;

struct Touches : Script {
    std::vector<std::string> seen;
    void onPointerDown(const PointerEvent&) override { seen.push_back("down"); }
    void onPointerDrag(const PointerEvent&) override { seen.push_back("drag"); }
    void onPointerUp(const PointerEvent&) override { seen.push_back("up"); }
    void Clicked() { seen.push_back("click"); }
};

class PointerInput : public EngineFixture {
protected:
    PointerInput() {
        ScriptRegistry::shared().add<Touches>("Touches").method("Clicked", &Touches::Clicked);
    }
    // A 1x1 pad with a 2D box hit area at (x, y).
    SceneObject& pad(const std::string& name, float x, float y, int order = 0) {
        SceneObject& o = scene().create(name);
        o.setLocalPosition({x, y, 0});
        o.sprite = Sprite{};
        o.sprite->order = order;
        o.box2dHit = Box2DHit{};
        return o;
    }
    // World point -> window pixel at the default 1280x720 viewport and camera.
    Vec2 px(float x, float y) { return engine.camera().worldToScreen({x, y}); }
};

TEST_F(PointerInput, PressDragEveryFrameAndReleaseGoToThePressedObject) {
    Touches& t = pad("jar", 0, 0).add<Touches>();
    frames(1);
    engine.pointer().press(px(0, 0));
    frames(1);
    frames(2);                         // held without moving: still a drag each frame
    engine.pointer().moveTo(px(4, 2)); // far away from the jar
    frames(1);
    engine.pointer().release();
    frames(1);
    EXPECT_EQ(t.seen, (std::vector<std::string>{"down", "drag", "drag", "drag", "drag", "up"}));
}

TEST_F(PointerInput, TopmostBySortingOrderThenSceneOrderGetsThePress) {
    Touches& low = pad("low", 0, 0, 1).add<Touches>();
    Touches& high = pad("high", 0.2f, 0, 5).add<Touches>();
    Touches& later = pad("later", -0.2f, 0, 1).add<Touches>();
    frames(1);
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0})->name(), "high");
    scene().find("high").box2dHit->enabled = false;
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0})->name(), "later");
    (void)low, (void)high, (void)later;
}

TEST_F(PointerInput, HiddenSpriteStillTakesPresses) {
    SceneObject& o = pad("ghost", 0, 0);
    Touches& t = o.add<Touches>();
    o.sprite->visible = false;
    frames(1);
    engine.pointer().press(px(0, 0));
    frames(1);
    EXPECT_FALSE(t.seen.empty());
}

TEST_F(PointerInput, InterfaceElementsComeFirstAndIgnoreTheCamera) {
    SceneObject& cam = scene().create("Main Camera");
    cam.camera = Camera{};
    cam.camera->zoom = 2;
    cam.setLocalPosition({-15, 0, -10});
    pad("world", -15, 0, 100);
    SceneObject& ui = pad("uiBtn", 0, 0);
    ui.ui = true;
    // The window centre is world (-15, 0) and design (0, 0): both hold the point.
    Vec2 centre{640, 360};
    Vec2 w = engine.camera().screenToWorld(centre);
    EXPECT_NEAR(w.x, -15, 1e-4);
    EXPECT_EQ(pick(scene(), w, engine.viewport().screenToDesign(centre))->name(), "uiBtn");
    // Zoom 2 shows half the width: the right edge of the window is 3.2 units away.
    EXPECT_NEAR(engine.camera().screenToWorld({1280, 360}).x, -15 + 3.2f, 1e-4);
}

TEST_F(PointerInput, ButtonFiresOnlyWhenPressedAndReleasedOnItWhileEnabled) {
    SceneObject& target = scene().create("menu");
    Touches& t = target.add<Touches>();
    SceneObject& btn = pad("playBtn", 0, 0);
    btn.button = Button{true, &target, "Clicked", nullptr};
    frames(1);
    auto tap = [&](Vec2 down, Vec2 up) {
        engine.pointer().press(down);
        frames(1);
        engine.pointer().moveTo(up);
        engine.pointer().release();
        frames(1);
    };
    tap(px(0, 0), px(0, 0));
    EXPECT_EQ(t.seen, (std::vector<std::string>{"click"}));
    tap(px(0, 0), px(3, 3)); // slid off before letting go
    btn.button->enabled = false;
    tap(px(0, 0), px(0, 0));
    EXPECT_EQ(t.seen.size(), 1u);
}

TEST(HitAreas, ShapesAndEnabledFlags) {
    Clock clock;
    Scene scene("hits", clock);
    SceneObject& o = scene.create("o");
    o.capsuleHit = CapsuleHit{{0, 0, 0}, 0.5f, 2, 1, true};
    EXPECT_TRUE(hitAreaContains(o, {0, 0.9f}));
    EXPECT_FALSE(hitAreaContains(o, {0.45f, 0.95f})); // outside the rounded end
    o.capsuleHit->enabled = false;
    EXPECT_FALSE(hitAreaContains(o, {0, 0}));
    o.polygonHit = PolygonHit{{0, 0}, {{0, 0}, {2, 0}, {0, 2}}, true};
    EXPECT_TRUE(hitAreaContains(o, {0.5f, 0.5f}));
    EXPECT_FALSE(hitAreaContains(o, {1.5f, 1.5f}));
    o.setLocalScale({0, 0, 0}); // squashed flat: nothing to touch
    EXPECT_FALSE(hitAreaContains(o, {0.5f, 0.5f}));
}

} // namespace
} // namespace pk
