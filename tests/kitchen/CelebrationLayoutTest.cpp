// Where the chef lands at the kitchen's cheer, on the real kitchen scene: his
// raised hands, at every angle his dance swings them to, stay clear of the jug
// and the spice jars standing behind him on the shelf.

#include "app/GameRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pk {
namespace {

const std::string kSource = PK_SOURCE_DIR;
constexpr float kClear = 0.05f; // a finger's width of shelf between them, at least

bool meet(const Rect& a, const Rect& b) {
    return a.minX < b.maxX + kClear && b.minX < a.maxX + kClear && a.minY < b.maxY + kClear &&
           b.minY < a.maxY + kClear;
}

class Celebration : public ::testing::Test {
protected:
    Celebration() {
        registerGameScripts(ScriptRegistry::shared());
        kitchen = loader.load("CreatingElements", clock);
        // Everything where the cheer finds it: the chef landed, the jug and
        // the jars back at their places on the shelf.
        kitchen->find("Body").setLocalPosition({0, 1.8f, 0});
        kitchen->find("waterJug").setLocalPosition({-0.944f, 2.089f, 0});
        kitchen->find("spice1").setLocalPosition({1.392f, 2.515f, 0});
        kitchen->find("spice2").setLocalPosition({1.6f, 2.6f, 0});
        kitchen->find("spice3").setLocalPosition({1.85f, 2.713f, 0});
    }
    Rect box(const char* name) { return rendererBounds(kitchen->find(name)).value(); }

    SceneLoader loader{kSource + "/data", ScriptRegistry::shared()};
    Clock clock;
    std::unique_ptr<Scene> kitchen;
};

TEST_F(Celebration, TheChefsHandsStayClearOfTheJugAndTheJars) {
    // The dance swings each arm between these angles, the head between +-6 degrees.
    const struct {
        float armL, armR, head;
    } poses[] = {{-150, 150, -6}, {-125, 125, 6}, {-137.5f, 137.5f, 0}};
    for (const auto& pose : poses) {
        kitchen->find("chefArmL").setLocalEuler({0, 0, pose.armL});
        kitchen->find("chefArmR").setLocalEuler({0, 0, pose.armR});
        kitchen->find("chefHead").setLocalEuler({0, 0, pose.head});
        for (const char* part : {"chefArmL", "chefArmR", "chefHead"})
            for (const char* thing : {"waterJug", "spice1", "spice2", "spice3"})
                EXPECT_FALSE(meet(box(part), box(thing)))
                    << part << " meets " << thing << " with the arms at " << pose.armL;
    }
}

} // namespace
} // namespace pk
