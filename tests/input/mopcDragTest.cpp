/*
 * Drives a draggable object by finger, in world units, and checks where it rests, which sound
 * plays and which step was called on the "CreatingElements" recorder. The scene has to be chosen
 * before the object is offered, because the component keeps the scene's name when it starts and a
 * new scene replaces the old one with its objects. A press, move or release each runs one frame,
 * so the checks after it see that frame's handlers finished. The sprites "yeastRect" and
 * "flourInd" serve as drop target and hint for the flour.
 */
#include "InputFixture.h"

#include "engine/tween/TweenRunner.h"
#include "input/mopcDrag.h"

namespace pk {
namespace {

using test::expectNear;
using test::InputFixture;

class Drag : public InputFixture {};

TEST_F(Drag, GrabPointStaysUnderTheFingerAndDepthIsKept) {
    SceneObject& spoon = offered("spoon", {1, 1});
    // The depth is set only now, because the offer places the object at depth 0.
    spoon.setLocalPosition({1, 1, 2});
    press({1.2f, 0.9f});
    moveTo({3, 2});
    // The grab was (0.2, -0.1) from the pivot, so a finger at (3, 2) puts the pivot at (2.8, 2.1).
    expectNear(spoon.worldPosition(), {2.8f, 2.1f, 2});
    EXPECT_TRUE(played("mouseDown_s"));
}

TEST_F(Drag, ReleaseOutsideEveryTargetSnapsBackToThePressPlaceAtDepthZero) {
    useScene("CreatingElements");
    spriteAt("yeastRect", {4, 2});
    SceneObject& flour = offered("flour", {-2, -1});
    flour.setLocalPosition({-2, -1, 2});
    spriteAt("flourInd", {4, 2});
    press({-2, -1});
    // The target covers x 3.5 to 4.5, so a pivot at x 0 is outside it.
    moveTo({0, 2.5f});
    release();
    expectNear(flour.worldPosition(), {-2, -1, 0});
    EXPECT_TRUE(played("mouseUp_s"));
    EXPECT_TRUE(steps().empty());
    EXPECT_TRUE(draggable(flour)); // the child can try again
}

TEST_F(Drag, DropStartsTheStepWhileTheFingerIsStillDownAndTheReleaseChangesNothing) {
    useScene("CreatingElements");
    spriteAt("yeastRect", {4, 2});
    spriteAt("flourInd", {4, 2});
    SceneObject& flour = offered("flour", {-2, -1});
    press({-2, -1});
    moveTo({4, 2});
    // Checked before the release, so the step can only have come from the move.
    EXPECT_EQ(steps(), (std::vector<std::string>{"Flour"}));
    EXPECT_FALSE(draggable(flour));
    EXPECT_EQ(flour.getByType("ScalingEffect"), nullptr);
    EXPECT_FALSE(scene().tweens().anyRunning(flour));

    moveTo({4.2f, 2}); // still held: no further drag reaches the object
    release();
    expectNear(flour.worldPosition(), {4, 2, 0});
    EXPECT_FALSE(played("mouseUp_s"));
    EXPECT_EQ(steps().size(), 1u);
}

TEST_F(Drag, FingerOverTheTargetWithThePivotOutsideIsNoDrop) {
    useScene("CreatingElements");
    spriteAt("yeastRect", {3, 0}, {1, 1}); // x 2.5 .. 3.5
    spriteAt("flourInd", {6, 3});
    offered("flour", {0, 0});
    press({0.4f, 0});  // grabbed 0.4 right of the pivot
    moveTo({2.8f, 0}); // finger over the target, pivot at 2.4
    EXPECT_TRUE(steps().empty());
    moveTo({3, 0}); // pivot at 2.6
    EXPECT_EQ(steps(), (std::vector<std::string>{"Flour"}));
}

TEST_F(Drag, MissingTargetEndsThatDragFrameAndLeavesTheObjectUnderTheFinger) {
    useScene("CreatingElements");
    spriteAt("flourInd", {6, 3});
    SceneObject& flour = offered("flour", {0, 0});
    press({0, 0});
    moveTo({1, 1});
    EXPECT_TRUE(logs.has("error in mopcDrag.OnMouseDrag: no active object named 'yeastRect'"));
    expectNear(flour.worldPosition(), {1, 1, 0});
    EXPECT_TRUE(draggable(flour));
}

TEST_F(Drag, PressSoundIsPlayedEvenWhenTheFeedbackFails) {
    useScene("CreatingElements");
    // The press frame also drags, so the target is present and only the hint is absent.
    spriteAt("yeastRect", {4, 2});
    offered("flour", {0, 0}); // no "flourInd" in this scene
    press({0, 0});
    EXPECT_TRUE(played("mouseDown_s"));
    EXPECT_TRUE(logs.has("error in mopcDrag.OnMouseDown: no active object named 'flourInd'"));
}

TEST_F(Drag, ComponentAddedWhileTheFingerIsDownNeitherMovesNorSnapsTheObject) {
    // An earlier press elsewhere leaves its place behind in the shared press position.
    SceneObject& cup = offered("cup", {-4, -2});
    press({-4, -2});
    release();
    // Now the finger is already on the spoon when it becomes draggable.
    SceneObject& spoon = spriteAt("spoon", {2, 1});
    // The hit box exists before the press, so the finger lands on the spoon before it has a drag
    // component.
    spoon.box2dHit = Box2DHit{};
    press({2, 1});
    Utilities::Instance().addDrag("spoon");
    frames(1);
    moveTo({3, 2});
    release();
    // Following the finger would end at (3, 2), and snapping to the old press place at (-4, -2).
    expectNear(spoon.worldPosition(), {2, 1, 0});
    expectNear(cup.worldPosition(), {-4, -2, 0});
}

TEST_F(Drag, StartRemembersTheSceneAndTheSpriteOrder) {
    // The order 17 differs from the helper's default of 3, so a remembered default would fail the
    // check.
    useScene("ServingScene");
    SceneObject& pizza = offered("heartPizza", {0, 0}, 17);
    auto* drag = static_cast<mopcDrag*>(pizza.getByType("mopcDrag"));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->sceneName, "ServingScene");
    EXPECT_EQ(drag->objectSortingOrder, 17);
}

TEST_F(Drag, NotificationsAreCalledAtTheEndOfEachHandler) {
    SceneObject& spoon = offered("spoon", {0, 0});
    auto* drag = static_cast<mopcDrag*>(spoon.getByType("mopcDrag"));
    std::vector<std::string> heard;
    drag->ActionDownEvent.push_back([&] { heard.push_back("down"); });
    drag->ActionMoveEvent.push_back([&] { heard.push_back("move"); });
    drag->ActionUpEvent.push_back([&] { heard.push_back("up"); });
    press({0, 0}); // the press frame drags once too
    release();
    // One "move" only: the release frame does not drag again.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "up"}));
}

} // namespace
} // namespace pk
