// Sections: Lookup and errors; Sprites, sounds, particles; Hierarchy; Parts added next frame,
// removed at the end of the frame

#include "CoreFixture.h"

#include "engine/input/HitTest.h"

#include <functional>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::CoreFixture;

// Adds nothing to CoreFixture; the empty class gives the suite its own name. The facade u, the
// object helpers, the frame stepping and the log recorder all come from the base.
class Facade : public CoreFixture {};

// --- Lookup and errors ---------------------------------------------------------------

TEST_F(Facade, ANameThatOnlyASwitchedOffObjectHasRaisesTheLookupError) {
    // Three ways to be unfindable: flourInd is switched off itself, jar is on but sits under a
    // parent that is off, and nobody was never created. The caller gets the same error for each,
    // so it can't tell them apart.
    sprite("flourInd").setActive(false);
    SceneObject& parent = scene().create("shelf");
    sprite("jar").setParent(&parent);
    parent.setActive(false);
    for (const char* name : {"flourInd", "jar", "nobody"}) {
        try {
            u.SpriteEnableDisable(name, true);
            ADD_FAILURE() << name << " was found";
        } catch (const LookupError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("no active object named '") + name + "'");
        }
    }
}

// No frame runs between the two setActive calls and the lookups, so a lookup that remembered its
// earlier result, hit or miss, would fail here.
TEST_F(Facade, AnObjectSwitchedOnAMomentAgoIsFoundByTheNextCall) {
    SceneObject& o = sprite("flourInd");
    o.setActive(false);
    EXPECT_THROW(u.isSpriteEnabled("flourInd"), LookupError);
    o.setActive(true);
    EXPECT_TRUE(u.isSpriteEnabled("flourInd"));
}

// Each operation takes its part from the named object alone: a child's part
// does not count.
TEST_F(Facade, AMissingPartRaisesAnErrorNamingTheObjectAndThePart) {
    // The bare object has no part of its own, but its children carry a sprite and a sound source.
    // A lookup that searched downwards would find those, and the sprite and sound rows would raise
    // no error.
    SceneObject& bare = scene().create("bare");
    sprite("kid").setParent(&bare);
    sound("kidSound").setParent(&bare);
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // The calls are stored as lambdas and run inside the try below, so a throw is caught for its
    // own row and the remaining rows still run. The child row asks for index 2 because bare has
    // two children, at 0 and 1, which makes 2 the first index out of range.
    const std::vector<Case> cases{
        {"sprite", [&] { u.SpriteEnableDisable("bare", false); }, "'bare' has no sprite"},
        {"order", [&] { u.spriteOrder("bare"); }, "'bare' has no sprite"},
        {"text", [&] { u.changeText("bare", "hi"); }, "'bare' has no text mesh"},
        {"button", [&] { u.buttonEnableDisable("bare", true); }, "'bare' has no button"},
        {"box", [&] { u.enableDisableBC2D("bare", true); }, "'bare' has no 2D box hit area"},
        {"sound", [&] { u.playSound("bare"); }, "'bare' has no sound source"},
        {"particles", [&] { u.playParticle("bare"); }, "'bare' has no particle emitter"},
        {"bounds", [&] { u.minX("bare"); }, "'bare' has no renderer"},
        {"child", [&] { u.getGoChildName("bare", 2); }, "'bare' has no child 2"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const MissingPartError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

// Calls the facade from a frame handler with a name that no object has. The counter comes after
// the call, so it grows only if the failed lookup lets the handler carry on.
struct Stepper : Script {
    int reached = 0;
    void update() override {
        Utilities::Instance().playSound("ghost_s");
        ++reached;
    }
};

TEST_F(Facade, AFailedLookupEndsTheHandlerAndTheGameGoesOn) {
    // The name given here, not the C++ type name, is the one that the log line checked at the end
    // has to carry.
    ScriptRegistry::shared().add<Stepper>("FacadeStepper");
    Stepper& s = scene().create("stepper").add<Stepper>();
    frames(3);
    EXPECT_EQ(s.reached, 0);
    EXPECT_EQ(logs.errors, 3); // one per frame: each step ends at the failed call
    EXPECT_TRUE(logs.has("error in FacadeStepper.update: no active object named 'ghost_s'"));
}

// --- Sprites, sounds, particles ---------------------------------------------------------

TEST_F(Facade, HidingTheSpriteLeavesTheHitAreaAndTheChildren) {
    // The default hit area covers the world origin, as the pick at the end shows. That pick still
    // returns the dough although its picture is hidden, because hiding touches the sprite alone.
    SceneObject& o = sprite("dough");
    o.box2dHit = Box2DHit{};
    sprite("doughInd").setParent(&o);
    u.SpriteEnableDisable("dough", false);
    EXPECT_FALSE(u.isSpriteEnabled("dough"));
    EXPECT_TRUE(o.box2dHit->enabled);
    EXPECT_TRUE(u.isSpriteEnabled("doughInd"));
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0}), &o);
}

TEST_F(Facade, PlayingASoundThatIsPlayingRestartsIt) {
    SceneObject& o = sound("correct_s");
    // Puts the source 1.5 s into its clip by hand. A playSound that ignored a source already
    // playing would leave the position at 1.5 instead of 0.
    o.sound->playing = true;
    o.sound->position = 1.5f;
    u.playSound("correct_s");
    EXPECT_TRUE(u.soundPlaying("correct_s"));
    EXPECT_EQ(o.sound->position, 0);
    u.pauseSound("correct_s");
    EXPECT_FALSE(u.soundPlaying("correct_s"));
    u.playSound("correct_s");
    EXPECT_TRUE(u.soundPlaying("correct_s"));
}

// NaN gets a row of its own because it compares false with both limits: a plain clamp would hand
// it through unchanged, while here it has to end as 0.
TEST_F(Facade, VolumeStaysWithinZeroToOne) {
    SceneObject& o = sound("tick_s");
    for (auto [given, kept] : std::vector<std::pair<float, float>>{
             {0.5f, 0.5f}, {0, 0}, {3, 1}, {-1, 0}, {std::nanf(""), 0}}) {
        u.changeSoundVolume("tick_s", given);
        EXPECT_EQ(o.sound->volume, kept) << given;
    }
}

TEST_F(Facade, AnIntervalThatEndsBeforeItStartsPlaysNothingRatherThanForever) {
    SceneObject& o = sound("guide_t1");
    u.PlaySoundInterval("guide_t1", 1, 3);
    EXPECT_EQ(o.sound->position, 1);
    // stopAfter holds a length, not an end time: from 1 to 3 gives 3 - 1 = 2.
    EXPECT_EQ(o.sound->stopAfter, 2);
    u.PlaySoundInterval("guide_t1", 3, 1);
    // From 3 to 1 the difference is -2, and it has to be stored as 0 rather than as a negative
    // length.
    EXPECT_EQ(o.sound->stopAfter, 0);
}

TEST_F(Facade, ParticleCallsDriveTheEmittersOfSwitchedOnDescendants) {
    SceneObject& top = scene().create("task_p");
    top.particles = ParticleEmitter{};
    SceneObject& child = scene().create("glitter", &top);
    child.particles = ParticleEmitter{};
    // The holder has no emitter, so the walk down must pass through it to reach dust instead of
    // ending at the first object without one.
    SceneObject& plain = scene().create("holder", &top);
    SceneObject& grandchild = scene().create("dust", &plain);
    grandchild.particles = ParticleEmitter{};
    SceneObject& off = scene().create("offSparkle", &top);
    off.particles = ParticleEmitter{};
    off.setActive(false);

    u.playParticle("task_p");
    for (SceneObject* o : {&top, &child, &grandchild})
        EXPECT_TRUE(o->particles->playing) << o->name();
    EXPECT_FALSE(off.particles->playing);

    child.particles->particles.resize(3); // alive when the emitter stops
    u.stopParticle("task_p");
    for (SceneObject* o : {&top, &child, &grandchild})
        EXPECT_FALSE(o->particles->playing) << o->name();
    // Stopping ends the emitter's playing state but doesn't clear what it has already emitted: the
    // three particles put in by hand are still there.
    EXPECT_EQ(child.particles->particles.size(), 3u);

    u.playParticle("task_p");
    u.pauseParticle("task_p");
    EXPECT_FALSE(u.particlePlaying("task_p"));
    EXPECT_TRUE(grandchild.particles->paused);
    // Reading asks the object's own emitter only.
    EXPECT_THROW(u.particlePlaying("holder"), MissingPartError);
}

TEST_F(Facade, ChangeSpriteTakesThePictureButKeepsTheLook) {
    SceneObject& target = sprite("plate");
    target.sprite->order = 7;
    target.sprite->color.a = 0.5f;
    SceneObject& source = sprite("kittyPlate");
    source.sprite->image = "plates/kitty.svg";
    source.sprite->size = {2, 1.5f};
    // Only the image and the size come from the source. The drawing order and the alpha belong to
    // the target, so a half-faded plate at order 7 stays half faded and at order 7.
    u.changeSprite("plate", "kittyPlate");
    EXPECT_EQ(target.sprite->image, "plates/kitty.svg");
    EXPECT_EQ(target.sprite->size, (Vec2{2, 1.5f}));
    EXPECT_EQ(target.sprite->order, 7);
    EXPECT_EQ(target.sprite->color.a, 0.5f);
}

TEST_F(Facade, RendererEdgesAreInWorldUnits) {
    SceneObject& parent = scene().create("counter");
    parent.setLocalPosition({1, 1, 0});
    SceneObject& o = sprite("bowl", {2, 0, 0});
    // Passing false keeps the local position {2, 0, 0}, so the bowl's centre lands at world {3,
    // 1}. Its width is 2 times scale 2, which is 4, giving x edges 3 - 2 = 1 and 3 + 2 = 5; its
    // height of 1 gives y edges 0.5 and 1.5.
    o.setParent(&parent, false);
    o.sprite->size = {2, 1};
    o.setLocalScale({2, 1, 1});
    EXPECT_FLOAT_EQ(u.minX("bowl"), 1);
    EXPECT_FLOAT_EQ(u.maxX("bowl"), 5);
    EXPECT_FLOAT_EQ(u.minY("bowl"), 0.5f);
    EXPECT_FLOAT_EQ(u.maxY("bowl"), 1.5f);
}

// --- Hierarchy -------------------------------------------------------------------------

TEST_F(Facade, ReparentingKeepsThePlaceOnScreenAndRefusesACycle) {
    SceneObject& tray = sprite("tray", {2, 1, 0});
    tray.setLocalScale({2, 2, 1});
    SceneObject& cup = sprite("cup", {3, 3, 0});
    // To stay at world {3, 3} under a tray at {2, 1} with scale 2, the cup's local position has to
    // become {0.5, 1}. The tray's scale is there so that merely subtracting positions would not
    // pass.
    u.changeParent("cup", "tray");
    EXPECT_EQ(cup.parent(), &tray);
    EXPECT_EQ(cup.worldPosition(), (Vec3{3, 3, 0}));
    EXPECT_EQ(u.getGoChildName("tray", 0), "cup");
    // The cup is under the tray by now, so putting the tray under the cup would close a loop. The
    // refused call must leave the cup where it was, as the steps after it rely on that.
    EXPECT_THROW(u.changeParent("tray", "cup"), std::runtime_error);
    u.changeParentToNull("cup");
    EXPECT_EQ(cup.parent(), nullptr);
    EXPECT_EQ(cup.localPosition(), (Vec3{3, 3, 0}));
}

// --- Parts added next frame, removed at the end of the frame ------------------------------

TEST_F(Facade, AddDragGivesAnObjectWithoutAHitAreaABoxSizedToItsSprite) {
    SceneObject& o = sprite("rollingPin");
    o.sprite->size = {2, 0.5f};
    // With the pivot in the corner the picture spans 0 to 2 by 0 to 0.5 from the object's
    // position, so its centre, and with it the box offset, is {1, 0.25}.
    o.sprite->pivot = {0, 0};
    u.addDrag("rollingPin");
    ASSERT_TRUE(o.box2dHit);
    EXPECT_EQ(o.box2dHit->size, (Vec2{2, 0.5f}));
    EXPECT_EQ(o.box2dHit->offset, (Vec2{1, 0.25f})); // centred on the picture, not the pivot
    EXPECT_TRUE(o.box2dHit->enabled);
    ASSERT_NE(o.getByType("mopcDrag"), nullptr);

    SceneObject& boxed = sprite("oil");
    boxed.box2dHit = Box2DHit{{0.1f, 0.2f}, {0.3f, 0.4f}, true};
    u.addDrag("oil");
    EXPECT_EQ(boxed.box2dHit->size, (Vec2{0.3f, 0.4f})); // its own box stays
}

TEST_F(Facade, AnAddedComponentStartsInTheNextFrameAndASecondOfferAddsNoSecond) {
    SceneObject& o = sprite("knife");
    u.addScaleBtn("knife");
    u.addDrag("knife");
    Script* drag = o.getByType("mopcDrag");
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->started());
    // The second offers come before the first components have started, so the check for an
    // existing one has to count those still waiting for their first frame.
    u.addDrag("knife");
    u.addScaleBtn("knife");
    EXPECT_EQ(o.scriptCount(), 2u);
    frames(1);
    EXPECT_TRUE(drag->started());
    EXPECT_TRUE(o.getByType("ScalingEffect")->started());
}

TEST_F(Facade, RemovedHitAreasAndButtonsGoAtTheEndOfTheFrame) {
    SceneObject& o = sprite("dough");
    o.box2dHit = Box2DHit{};
    o.boxHit = BoxHit{};
    o.button = Button{};
    u.destroyBC2D("dough");
    u.destroyBC("dough");
    u.destroyButton("dough");
    // The rest of this frame still sees them.
    EXPECT_TRUE(o.box2dHit && o.boxHit && o.button);
    // Picking agrees with the fields: until the frame ends the dough can still be pressed, and
    // after it the same point hits nothing.
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0}), &o);
    frames(1);
    EXPECT_FALSE(o.box2dHit || o.boxHit || o.button);
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0}), nullptr);
}

TEST_F(Facade, RemovingAComponentStopsItsCallsAndItIsGoneAtTheEndOfTheFrame) {
    SceneObject& o = sprite("flour");
    u.addScaleBtn("flour");
    u.addDrag("flour");
    frames(1);
    u.destroyDrag("flour");
    u.destroyGOscaleBtnEffect(o);
    // Lookup by type skips a removed component at once, while scriptCount still includes both
    // until the end of the frame. Code that needs to know whether a component is in effect should
    // ask by type, not by count.
    EXPECT_EQ(o.getByType("mopcDrag"), nullptr);
    EXPECT_EQ(o.scriptCount(), 2u);
    frames(1);
    EXPECT_EQ(o.scriptCount(), 0u);
}

// Resets remove what may already be gone; that must not end the reset.
TEST_F(Facade, RemovingWhatTheObjectDoesNotHaveDoesNothing) {
    sprite("plate");
    EXPECT_NO_THROW({
        u.destroyDrag("plate");
        u.destroyScaleBtn("plate");
        u.destroyBC2D("plate");
        u.destroyBtn("plate");
    });
    // Removal is carried out at the end of the frame, so a frame has to run before the error count
    // says anything about it.
    frames(1);
    EXPECT_EQ(logs.errors, 0);
    // The leniency covers missing parts only; a name that matches no object still throws.
    EXPECT_THROW(u.destroyDrag("noPlate"), LookupError);
}

TEST_F(Facade, OfferingAgainInTheStepThatRemovedTheBoxLeavesItPressable) {
    SceneObject& o = sprite("doughBowl");
    o.box2dHit = Box2DHit{};
    // Disabling the old box makes it tell apart from a new one. If addDrag took the box that is
    // about to go as good enough, the dough would end the frame with no box at all.
    o.box2dHit->enabled = false;
    u.destroyBC2D("doughBowl");
    u.addDrag("doughBowl");
    frames(1);
    ASSERT_TRUE(o.box2dHit);
    EXPECT_TRUE(o.box2dHit->enabled); // a fresh box, not the old disabled one
    EXPECT_EQ(pick(scene(), {0, 0}, {0, 0}), &o);
}

TEST_F(Facade, ADestroyedObjectIsNotFoundAndGoesWithItsChildrenAtTheEndOfTheFrame) {
    SceneObject& o = sprite("coinPile");
    sprite("coin").setParent(&o);
    // After destroyObject the name finds nothing, and after the frame the object is gone from the
    // scene, so the id is kept to look it up both times without going through o.
    std::uint64_t id = o.id();
    u.destroyObject("coinPile");
    EXPECT_THROW(u.getXPos("coinPile"), LookupError);
    EXPECT_NE(scene().byId(id), nullptr);
    frames(1);
    EXPECT_EQ(scene().byId(id), nullptr);
    EXPECT_EQ(scene().findAll("coin").size(), 0u);
}

} // namespace
} // namespace pk
