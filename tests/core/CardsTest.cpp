// What covers the play: a card (an active object tagged "card") or a full-screen
// ad of any network; the banner strip does not.
#include "../engine/Fixture.h"

#include "core/Cards.h"
#include "engine/ads/LocalAds.h"

namespace pk {
namespace {

// The destructor body runs before the members are destroyed, so the shared AdKits, which holds
// pointers to ads, is emptied while ads still exists and nothing later finds a dangling kit.
class CoverCheck : public test::EngineFixture {
protected:
    CoverCheck() : ads(engine, true, AdFill::Always) {
        registerAdCardScript(ScriptRegistry::shared());
        AdKits::shared() = {&ads, &ads, &ads, nullptr};
    }
    ~CoverCheck() override { AdKits::shared() = {}; }
    LocalAds ads;
};

TEST_F(CoverCheck, AnActiveTaggedCardOrAFullScreenAdCoversThePlay) {
    SceneObject& card = scene().create("resultCard");
    card.setTag("card");
    SceneObject& face = scene().create("face", &card);
    EXPECT_TRUE(cardShown(scene()));
    card.setActive(false);
    EXPECT_FALSE(cardShown(scene())) << "a card put away";
    face.setTag("card");
    // face never had its own active flag cleared; only its parent did. A tag therefore counts only
    // while the object's parents are active too.
    EXPECT_FALSE(cardShown(scene())) << "a tagged child of a card put away";

    std::unique_ptr<Banner> banner =
        ads.createBanner("b", BannerSize::Smart, BannerPosition::Bottom);
    banner->load({});
    banner->show();
    frames(1);
    EXPECT_TRUE(ads.onScreen(AdKind::Banner));
    EXPECT_FALSE(cardShown(scene())) << "the banner leaves the play open";

    ads.showDefault();
    frames(1);
    EXPECT_TRUE(adShown());
    // resultCard has been inactive since the earlier check, so only the ad can make this true.
    EXPECT_TRUE(cardShown(scene()));
    scene().find("adCard").send("Close");
    frames(2);
    EXPECT_FALSE(adShown());
    EXPECT_FALSE(cardShown(scene()));
}

} // namespace
} // namespace pk
