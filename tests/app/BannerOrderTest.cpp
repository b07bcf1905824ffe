// The test ad banner's place among the interface, on the game's own set-up and
// its real scenes: under every card and its shade and under the picture that
// asks to turn the phone; a card drawn in the world keeps clear of it.

#include "app/GameRegistry.h"
#include "app/Services.h"
#include "core/Cards.h"
#include "engine/ads/AdKits.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "rules/StepCheck.h"

#include "../engine/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace pk {
namespace {

const std::string kSource = PK_SOURCE_DIR;
constexpr float kBannerTop = -3.6f + 0.5f; // on a 16:9 screen, design units

/// The lowest sorting order of the sprites in `o`'s tree.
int lowestSprite(const SceneObject& o) {
    int lowest = o.sprite ? o.sprite->order : INT_MAX;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        lowest = std::min(lowest, lowestSprite(o.child(i)));
    return lowest;
}

bool inInterface(const SceneObject* o) {
    for (; o; o = o->parent())
        if (o->ui) return true;
    return false;
}

class BannerOrder : public test::EngineFixture {};

TEST_F(BannerOrder, TheGamesBannerIsUnderEveryCardShadeAndTheTurnPicture) {
    Services services(engine, Settings::load(kSource + "/data/settings.json"), "");
    auto banner =
        AdKits::shared().display->createBanner("", BannerSize::Smart, BannerPosition::Bottom);
    banner->load(AdRequest{});
    banner->show();
    const SceneObject* strip = scene().tryFind("adBanner");
    ASSERT_NE(strip, nullptr);
    const int order = strip->sprite->order;

    registerGameScripts(ScriptRegistry::shared());
    SceneLoader loader(kSource + "/data", ScriptRegistry::shared());
    int cards = 0;
    for (const std::string& name : sceneNames(loader)) {
        SCOPED_TRACE(name);
        auto s = loader.load(name, engine.clock());
        s->forEach([&](SceneObject& o) {
            if (o.tag() != kCardTag) return;
            ++cards;
            if (inInterface(&o)) {
                EXPECT_GT(lowestSprite(o), order) << o.name() << " draws under the banner";
                return;
            }
            // A card drawn in the world is under the whole interface: it must
            // keep above the banner's strip (the result cards, shown with the
            // camera at the middle of the room).
            auto box = rendererBounds(o);
            ASSERT_TRUE(box) << o.name();
            EXPECT_GT(box->minY, kBannerTop) << o.name() << " reaches under the banner";
        });
    }
    EXPECT_GT(cards, 8); // every scene's turn picture, pause card, result cards, ...
}

} // namespace
} // namespace pk
