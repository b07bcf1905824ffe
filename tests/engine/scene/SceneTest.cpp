/*
 * Drives the scene through the fixture: a test builds objects with scene().create, changes them,
 * then either asks the scene at once or lets frames(n) run whole frames. Lookup and transform
 * results are read straight after a change, so they must not depend on a frame passing in between.
 * Script tests do need frames, because starting, updating and the final removal happen there.
 * Those tests share one list of strings that Recorder scripts append to, so its contents show both
 * which calls came and in what order.
 */
#include "../Fixture.h"

#include "engine/scene/Bounds.h"
#include "engine/scene/Script.h"

#include <cmath>

namespace pk {
namespace {

using test::EngineFixture;

// Turns go through float sines and cosines, so a quarter turn leaves a tiny remainder where exact
// arithmetic would give 0.
constexpr float kEps = 1e-4f;

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

// The list is borrowed, not owned, and must be set before the first frame that runs the script,
// since both calls write through the pointer unchecked.
struct Recorder : Script {
    std::vector<std::string>* events = nullptr;
    std::string label;
    void start() override { events->push_back(label + ".start"); }
    void update() override { events->push_back(label + ".update"); }
};

class SceneLookup : public EngineFixture {};

TEST_F(SceneLookup, FindsActiveObjectByExactName) {
    SceneObject& bowl = scene().create("bowl");
    // Addresses are compared, so a copy with the same name would not pass.
    EXPECT_EQ(&scene().find("bowl"), &bowl);
    EXPECT_THROW(scene().find("Bowl"), LookupError);
}

TEST_F(SceneLookup, ObjectUnderSwitchedOffParentIsNotFound) {
    SceneObject& shelf = scene().create("shelf");
    scene().create("jar", &shelf);
    shelf.setActive(false);
    try {
        scene().find("jar");
        FAIL() << "found a switched-off object";
    } catch (const LookupError& e) {
        EXPECT_STREQ(e.what(), "no active object named 'jar'");
    }
    // The jar itself was never switched off: its parent alone decided that it could not be found.
    shelf.setActive(true);
    EXPECT_EQ(scene().find("jar").name(), "jar");
}

TEST_F(SceneLookup, IndexFollowsRenameAndDestroy) {
    SceneObject& a = scene().create("old");
    a.setName("new");
    EXPECT_EQ(scene().tryFind("old"), nullptr);
    EXPECT_EQ(&scene().find("new"), &a);
    a.destroy();
    // Destruction waits for the end of the frame, but the object is already gone for lookups.
    EXPECT_EQ(scene().tryFind("new"), nullptr);
    frames(1);
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(SceneLookup, SwitchedOnDuplicateIsFoundWhenTheOtherIsOff) {
    SceneObject& a = scene().create("tts1");
    SceneObject& b = scene().create("tts1");
    a.setActive(false);
    // The object switched off was created first, so a lookup that stopped at the first match by
    // name would miss this one.
    EXPECT_EQ(&scene().find("tts1"), &b);
}

TEST_F(SceneLookup, FindsByTagOnlyActiveOnes) {
    scene().create("lock1").setTag("locks");
    SceneObject& l2 = scene().create("lock2");
    l2.setTag("locks");
    scene().create("other").setTag("x");
    l2.setActive(false);
    auto found = scene().findByTag("locks");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "lock1");
}

TEST_F(SceneLookup, MissingPartNamesObjectAndPart) {
    SceneObject& o = scene().create("flour");
    try {
        // A new object has no sprite. The name is passed beside the part so that the message can
        // say what is missing.
        o.need(o.sprite, "sprite");
        FAIL();
    } catch (const MissingPartError& e) {
        EXPECT_STREQ(e.what(), "'flour' has no sprite");
    }
}

class Transforms : public EngineFixture {};

TEST_F(Transforms, ChildWorldPositionFollowsParentScaleAndRotation) {
    SceneObject& p = scene().create("p");
    SceneObject& c = scene().create("c", &p);
    p.setLocalPosition({1, 2, 0});
    p.setLocalScale({2, 2, 1});
    p.setLocalEuler({0, 0, 90});
    c.setLocalPosition({1, 0, 0});
    // The child's offset (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then
    // moved by the parent's (1, 2, 0) to (1, 4, 0). Another order of these steps gives another
    // place.
    expectNear(c.worldPosition(), {1, 4, 0});
}

TEST_F(Transforms, EulerRoundTripsAndYTurnMirrors) {
    SceneObject& o = scene().create("cat");
    o.setLocalEuler({0, 180, 0});
    expectNear(o.localEuler(), {0, 180, 0});
    // A point to the right of the object ends up on its left: the sprite is mirrored.
    expectNear(o.worldMatrix().apply({1, 0, 0}), {-1, 0, 0});
    // Setting angles replaces the earlier half turn rather than adding to it.
    o.setLocalEuler({0, 0, 30});
    expectNear(o.localEuler(), {0, 0, 30});
}

TEST_F(Transforms, SpinAboutYNarrowsTheBounds) {
    SceneObject& o = scene().create("coin");
    o.sprite = Sprite{};
    o.sprite->size = {2, 2};
    o.setLocalEuler({0, 60, 0});
    auto b = rendererBounds(o);
    ASSERT_TRUE(b);
    // A width of 2 seen at 60 degrees is 2 * cos 60 = 1. The height lies along the axis of the
    // turn and stays 2.
    EXPECT_NEAR(b->maxX - b->minX, 1.0f, kEps);
    EXPECT_NEAR(b->maxY - b->minY, 2.0f, kEps);
}

TEST_F(Transforms, ReparentingKeepsThePlaceOnScreen) {
    SceneObject& a = scene().create("a");
    SceneObject& b = scene().create("b");
    SceneObject& pizza = scene().create("pizza", &a);
    a.setLocalPosition({3, 1, 0});
    a.setLocalScale({2, 2, 1});
    b.setLocalPosition({-1, -1, 0});
    b.setLocalEuler({0, 0, 45});
    pizza.setLocalPosition({1, 1, 0});
    // Under the first parent the pizza is at (3, 1) + 2 * (1, 1) = (5, 3) with scale 2. The move
    // to the turned parent must therefore give it new local values, about (7.07, -1.41) for the
    // position, to leave it there.
    Vec3 before = pizza.worldPosition();
    Vec3 scaleBefore = pizza.worldScale();
    pizza.setParent(&b);
    expectNear(pizza.worldPosition(), before);
    expectNear(pizza.worldScale(), scaleBefore);
    EXPECT_EQ(pizza.parent(), &b);
    pizza.setParent(nullptr);
    expectNear(pizza.worldPosition(), before);
    EXPECT_EQ(scene().find("pizza").parent(), nullptr);
}

TEST_F(Transforms, CannotBecomeChildOfOwnDescendant) {
    SceneObject& a = scene().create("a");
    SceneObject& b = scene().create("b", &a);
    // The link would close a loop, and a walk up through the parents would never reach a root.
    EXPECT_THROW(a.setParent(&b), std::runtime_error);
}

class ScriptLifecycle : public EngineFixture {
protected:
    std::vector<std::string> events;
    // The fields may be filled in after add() because the script's first call waits for a frame.
    Recorder& addRecorder(SceneObject& o, std::string label) {
        Recorder& r = o.add<Recorder>();
        r.events = &events;
        r.label = std::move(label);
        return r;
    }
};

TEST_F(ScriptLifecycle, AddedScriptStartsInTheNextFrame) {
    SceneObject& o = scene().create("o");
    addRecorder(o, "a");
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "a.update"}));
}

TEST_F(ScriptLifecycle, ScriptAddedDuringUpdateStartsNextFrame) {
    struct Adder : Script {
        std::vector<std::string>* events;
        bool added = false;
        void update() override {
            // Without this guard a further Recorder would be added on every frame.
            if (added) return;
            added = true;
            Recorder& r = object().add<Recorder>();
            r.events = events;
            r.label = "late";
        }
    };
    SceneObject& o = scene().create("o");
    o.add<Adder>().events = &events;
    frames(1);
    // The new script was added in the middle of this frame's updates, so it gets neither start nor
    // update until the next one.
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"late.start", "late.update"}));
}

TEST_F(ScriptLifecycle, RemovedScriptStopsAndIsGoneAtFrameEnd) {
    SceneObject& o = scene().create("o");
    Recorder& r = addRecorder(o, "a");
    frames(1);
    o.remove(r);
    // Removal hides the script from get() at once, while the object goes on holding it, so a
    // script may be removed while scripts are running.
    EXPECT_EQ(o.get<Recorder>(), nullptr);
    EXPECT_EQ(o.scriptCount(), 1u); // still held until the frame ends
    frames(1);
    EXPECT_EQ(o.scriptCount(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "a.update"}));
}

TEST_F(ScriptLifecycle, DisabledOrInactiveScriptsGetNoStep) {
    SceneObject& o = scene().create("o");
    Recorder& r = addRecorder(o, "a");
    frames(1);
    events.clear();
    r.enabled = false;
    frames(1);
    r.enabled = true;
    o.setActive(false);
    frames(1);
    // Covers two frames: one with the script disabled on an active object, one with it enabled on
    // an inactive object.
    EXPECT_TRUE(events.empty());
}

TEST_F(ScriptLifecycle, ErrorInUpdateIsLoggedAndOthersStillRun) {
    struct Thrower : Script {
        void update() override { throw LookupError("ghost"); }
    };
    ScriptRegistry::shared().add<Thrower>("Thrower");
    SceneObject& o = scene().create("o");
    o.add<Thrower>();
    addRecorder(scene().create("p"), "b");
    int before = log::errorCount();
    frames(2);
    EXPECT_TRUE(logs.has("error in Thrower.update: no active object named 'ghost'"));
    // One error for each of the two frames: a script that throws is not switched off. The count
    // runs on across tests, hence the difference.
    EXPECT_EQ(log::errorCount() - before, 2);
    EXPECT_EQ(events.back(), "b.update");
}

TEST_F(ScriptLifecycle, TemplateCopyGetsFieldsPartsAndChildren) {
    SceneObject& tmpl = scene().create("olive");
    tmpl.setTag("pieces");
    tmpl.sprite = Sprite{};
    tmpl.sprite->order = 7;
    scene().create("shine", &tmpl);
    ScriptRegistry::shared().add<Recorder>("Recorder");
    addRecorder(tmpl, "t");
    // With the template off, the single start and update expected below can come only from the
    // copy, which shows that its label and list pointer were copied too.
    tmpl.setActive(false);
    SceneObject& copy = scene().instantiate(tmpl);
    copy.setActive(true);
    frames(1);
    EXPECT_EQ(copy.tag(), "pieces");
    EXPECT_EQ(copy.sprite->order, 7);
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0).name(), "shine");
    EXPECT_EQ(events, (std::vector<std::string>{"t.start", "t.update"}));
}

TEST_F(ScriptLifecycle, SendReachesEveryScriptWithTheMethod) {
    struct Counter : Script {
        int hits = 0;
        void Hit() { ++hits; }
    };
    struct Other : Script {};
    ScriptRegistry::shared().add<Counter>("Counter").method("Hit", &Counter::Hit);
    ScriptRegistry::shared().add<Other>("Other");
    SceneObject& o = scene().create("o");
    // This reference is used after two more scripts are added, so adding must not move the scripts
    // already there.
    Counter& a = o.add<Counter>();
    o.add<Other>();
    Counter& b = o.add<Counter>();
    // The result counts the scripts that were reached. The one without the method is passed over,
    // and a name nobody has gives 0, not an error.
    EXPECT_EQ(o.send("Hit"), 2);
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);
    EXPECT_EQ(o.send("Nothing"), 0);
}

} // namespace
} // namespace pk
