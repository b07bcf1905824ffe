#include "../Fixture.h"

#include "engine/input/HitTest.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneServices.h"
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

// Keeps every event its object's handlers were handed.
struct EventLog : Script {
    std::vector<std::pair<std::string, PointerEvent>> events;
    void onPointerDown(const PointerEvent& e) override { events.emplace_back("down", e); }
    void onPointerDrag(const PointerEvent& e) override { events.emplace_back("drag", e); }
    void onPointerUp(const PointerEvent& e) override { events.emplace_back("up", e); }
};

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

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

// The default window is 1280x720 for the 12.8 x 7.2 design area: 100 pixels a
// design unit. A camera at (-15, 2) with zoom 2 shows world (-14, 2.5) at design
// (2, 1), window pixel (840, 260); pixel (900, 300) is design (2.6, 0.6), world
// (-13.7, 2.3). These figures are worked out by hand, not by the code under test.
TEST_F(PointerInput, HandlersAreHandedTheFingerThroughTheZoomedMovedCamera) {
    SceneObject& cam = scene().create("Main Camera");
    cam.camera = Camera{};
    cam.camera->zoom = 2;
    cam.setLocalPosition({-15, 2, -10});
    SceneObject& jar = pad("jar", -14, 2.5f);
    EventLog& log = jar.add<EventLog>();
    frames(1);

    engine.pointer().press({840, 260});
    frames(1);
    engine.pointer().moveTo({900, 300});
    frames(1);
    engine.pointer().release();
    frames(1);

    ASSERT_EQ(log.events.size(), 4u); // down and its frame's drag, a drag, up
    const PointerEvent& down = log.events[0].second;
    EXPECT_EQ(log.events[0].first, "down");
    EXPECT_TRUE(down.held);
    expectNear(down.screen, {840, 260}, "down: screen");
    expectNear(down.world, {-14, 2.5f}, "down: world");
    expectNear(down.pressWorld, {-14, 2.5f}, "down: press");
    EXPECT_NEAR(down.worldAt(10).z, 0, 1e-4) << "depth is measured from the camera's z";

    const PointerEvent& drag = log.events[2].second;
    EXPECT_EQ(log.events[2].first, "drag");
    expectNear(drag.screen, {900, 300}, "drag: screen");
    expectNear(drag.world, {-13.7f, 2.3f}, "drag: world");
    expectNear(drag.pressScreen, {840, 260}, "drag: the press point stays");
    expectNear(drag.pressWorld, {-14, 2.5f}, "drag: the press point stays");

    const PointerEvent& up = log.events[3].second;
    EXPECT_EQ(log.events[3].first, "up");
    EXPECT_FALSE(up.held);
    expectNear(up.world, {-13.7f, 2.3f}, "up: where the finger left");

    // Scripts that follow the finger anywhere read the same event from their scene.
    EXPECT_FALSE(scene().services().pointerEvent().held);
    expectNear(scene().services().pointerEvent().world, {-13.7f, 2.3f}, "services");
    // And the camera mapping goes both ways.
    expectNear(engine.camera().worldToScreen({-13.7f, 2.3f}), {900, 300}, "back to the window");
}

TEST(SceneServices, ASceneNoEngineRunsSaysSoInsteadOfReachingForOne) {
    Clock clock;
    Scene loose("loose", clock);
    try {
        loose.services();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "scene 'loose' is not run by an engine");
    }
}

TEST_F(PointerInput, AnInstalledSceneAsksItsOwnEngine) {
    EXPECT_EQ(&scene().services(), static_cast<SceneServices*>(&engine));
    scene().services().setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.5f);
    scene().services().requestScene("Elsewhere");
    EXPECT_TRUE(engine.sceneRequested());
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
