// The cheer's sparkle goes where the task happened, in world space whatever the
// camera shows, or to the middle of the camera's view.

#include "CoreFixture.h"

#include "core/TaskSparkle.h"
#include "engine/base/Errors.h"

namespace pk {
namespace {

class TaskSparkle : public test::CoreFixture {
protected:
    // The camera stands off the origin, at z -10 and with a zoom other than 1, so a position taken
    // from the view instead of the world gives different numbers. The dough hangs under a moved
    // board, so its local and world positions differ too.
    TaskSparkle() {
        SceneObject& camera = scene().create("sceneCamera");
        camera.setLocalPosition({3, 1, -10});
        camera.camera = Camera{};
        camera.camera->zoom = 2;
        scene().create("task_p").particles = ParticleEmitter{};
        SceneObject& board = scene().create("board");
        board.setLocalPosition({-1, -2, 0});
        scene().create("dough", &board).setLocalPosition({0.5f, 0.25f, 0});
    }
    Vec3 sparkle() { return scene().find("task_p").worldPosition(); }
};

TEST_F(TaskSparkle, OverAPlaceItTakesThatPlacesPivotInTheWorldNotTheViews) {
    sparkleOver(scene(), "dough");
    // The board's place plus the dough's offset: -1 + 0.5 = -0.5, and below -2 + 0.25 = -1.75.
    EXPECT_FLOAT_EQ(sparkle().x, -0.5f);
    EXPECT_FLOAT_EQ(sparkle().y, -1.75f);
    EXPECT_FLOAT_EQ(sparkle().z, 0);
}

TEST_F(TaskSparkle, InTheViewItTakesTheCamerasPlaceLiftedAndStaysOnTheTable) {
    sparkleInView(scene(), 0.4f);
    EXPECT_FLOAT_EQ(sparkle().x, 3);
    // The camera's y of 1 plus the lift of 0.4.
    EXPECT_FLOAT_EQ(sparkle().y, 1.4f);
    EXPECT_FLOAT_EQ(sparkle().z, 0) << "not at the camera's distance";
}

TEST_F(TaskSparkle, AMissingPlaceOrCameraIsAnErrorNotASparkleAnywhere) {
    EXPECT_THROW(sparkleOver(scene(), "nowhere"), LookupError);
    // Switching the camera's object off is enough for it to count as missing.
    scene().find("sceneCamera").setActive(false);
    EXPECT_THROW(sparkleInView(scene(), 0), MissingPartError);
}

} // namespace
} // namespace pk
