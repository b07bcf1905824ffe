/*
 * Counts how many frames a gate lets through: the fixture runs the engine one frame at a time and
 * asks after each whether the scene needs drawing at a fixed target size. The gate remembers what
 * it last let through, so tests that count the effect of a change first run a few unchanged frames
 * to settle it. Replacing the scene also invalidates the gate, which makes the next frame count as
 * new. The last test leaves the gate out and compares signatures of one unchanged scene directly.
 */
#include "../Fixture.h"

#include "engine/render/FrameSignature.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <functional>

namespace pk {
namespace {

class StillFrames : public test::EngineFixture {
protected:
    StillFrames() { build(); }

    /// A fresh scene: a card with a label, a half-filled bar, an inactive sprite.
    void build() {
        engine.setScene(std::make_unique<Scene>("Fixture", engine.clock()));
        // The gate outlives the scene. Without this it could take a rebuilt scene that looks like
        // the last one for a frame already shown, and the next count would be 0 instead of 1.
        gate.invalidate();
        SceneObject& card = scene().create("card");
        card.sprite = Sprite{};
        card.sprite->image = "art/card.svg";
        SceneObject& label = scene().create("label", &card);
        label.textMesh = TextMesh{};
        label.textMesh->text = "Hello";
        SceneObject& bar = scene().create("bar");
        bar.fillImage = FillImage{};
        bar.fillImage->amount = 0.5f;
        hidden = &scene().create("hidden");
        hidden->sprite = Sprite{};
        hidden->setActive(false);
    }

    /// Frames drawn out of `n` frames run, as the window loop decides.
    int drawnOf(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            frames(1);
            // Asking is not free of effects: a yes makes this frame the one later frames are
            // compared with, so a still scene gives 1, not n.
            if (gate.needsDrawing(scene(), 1280, 720)) ++drawn;
        }
        return drawn;
    }

    FrameGate gate;
    SceneObject* hidden = nullptr;
};

TEST_F(StillFrames, ASceneWithNothingMovingDrawsOnlyItsFirstFrame) {
    EXPECT_EQ(drawnOf(120), 1);
    gate.invalidate(); // the window was uncovered
    EXPECT_EQ(drawnOf(60), 1);
}

TEST_F(StillFrames, ATweenDrawsEveryFrameWhileItMovesThenStops) {
    EXPECT_EQ(drawnOf(2), 1);
    scene().tweens().request(scene().find("card"), TweenKind::Move,
                             {.x = 2.0f, .time = 0.5f, .ease = Ease::Linear});
    int moving = drawnOf(30);
    EXPECT_GE(moving, 29);
    // If all 30 frames moved, the tween had ended and nothing is left to draw; if only 29 did, its
    // last step falls into this run and gives the 1.
    EXPECT_EQ(drawnOf(60), moving == 30 ? 0 : 1); // the last step, then nothing
}

TEST_F(StillFrames, AJellyWobblesOnEveryFrame) {
    scene().find("card").sprite->jelly = true;
    EXPECT_EQ(drawnOf(30), 30);
}

struct ChangeCase {
    const char* what;
    std::function<void(Scene&, SceneObject& hidden)> change;
    bool shows;
};

TEST_F(StillFrames, AChangeIsDrawnOnlyWhenItShows) {
    const ChangeCase cases[] = {
        {"moved",
         [](Scene& s, SceneObject&) {
             s.find("card").setLocalPosition({0.01f, 0, 0});
         },
         true},
        {"recoloured", [](Scene& s, SceneObject&) { s.find("card").sprite->color.a = 0.5f; }, true},
        {"another picture",
         [](Scene& s, SceneObject&) { s.find("card").sprite->image = "art/b.svg"; }, true},
        {"flipped", [](Scene& s, SceneObject&) { s.find("card").sprite->flipX = true; }, true},
        {"dissolving", [](Scene& s, SceneObject&) { s.find("card").sprite->dissolve = 0.3f; },
         true},
        {"new text", [](Scene& s, SceneObject&) { s.find("label").textMesh->text = "Hello!"; },
         true},
        {"bar filled", [](Scene& s, SceneObject&) { s.find("bar").fillImage->amount = 0.6f; },
         true},
        {"hidden", [](Scene& s, SceneObject&) { s.find("label").textMesh->visible = false; }, true},
        {"shown", [](Scene&, SceneObject& h) { h.setActive(true); }, true},
        {"camera moved",
         [](Scene& s, SceneObject&) {
             SceneObject& cam = s.create("camera");
             cam.camera = Camera{};
             cam.setLocalPosition({1, 0, 0});
         },
         true},
        {"an inactive object moved",
         [](Scene&, SceneObject& h) {
             h.setLocalPosition({3, 0, 0});
         },
         false},
        {"a new empty object", [](Scene& s, SceneObject&) { s.create("empty"); }, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, so changes do not add up and the camera made by one case is
        // gone in the next.
        build();
        EXPECT_EQ(drawnOf(3), 1);
        c.change(scene(), *hidden);
        // Three frames rather than one: a visible change must be drawn once and then count as
        // still again.
        EXPECT_EQ(drawnOf(3), c.shows ? 1 : 0);
    }
}

TEST(FrameSignature, ASizeChangeIsANewFrame) {
    test::LogRecorder logs;
    Clock clock;
    Scene scene("Sized", clock);
    scene.create("a").sprite = Sprite{};
    // Without this check, a signature that differed on every call would pass the two below.
    EXPECT_EQ(frameSignature(scene, 1280, 720), frameSignature(scene, 1280, 720));
    EXPECT_NE(frameSignature(scene, 1280, 720), frameSignature(scene, 1281, 720));
    EXPECT_NE(frameSignature(scene, 1280, 720), frameSignature(scene, 1280, 721));
}

} // namespace
} // namespace pk
