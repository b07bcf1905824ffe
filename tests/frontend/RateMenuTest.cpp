#include "frontend/RateMenu.h"
#include "FrontendFixture.h"

namespace pk {
namespace {

class RatingPopUp : public test::FrontendFixture {
protected:
    // The pop-up as its include builds it: a root with the script, "Stars"
    // holding five star buttons whose first child is the filled star, and the
    // grown-ups' gate (switched off) beside them.
    RatingPopUp() {
        SceneObject& root = scene().create("ratePopUp");
        SceneObject& stars = scene().create("Stars", &root);
        for (int i = 1; i <= 5; ++i) {
            SceneObject& star = button("star" + std::to_string(i), true, &stars);
            picture("starFill" + std::to_string(i), &star, false);
            picture("sparkle" + std::to_string(i), &star); // later children are not the fill
        }
        menu = &root.add<RateMenu>();
        menu->menu = &root;
        menu->Stars = &stars;
        frames(1);
    }
    int lit() {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += scene().find("starFill" + std::to_string(i)).sprite->visible ? 1 : 0;
        return n;
    }
    bool litOnlyFirst(int count) {
        for (int i = 1; i <= 5; ++i)
            if (scene().find("starFill" + std::to_string(i)).sprite->visible != (i <= count))
                return false;
        return true;
    }
    RateMenu* menu = nullptr;
};

TEST_F(RatingPopUp, SelectingStarsLightsExactlyTheFirstOnesWhateverWasLitBefore) {
    struct Case {
        std::vector<int> presses;
        int lit;
    };
    for (const Case& c : {Case{{5, 3}, 3}, Case{{3, 5}, 5}, Case{{4, 0}, 0}, Case{{2, -3}, 0},
                          Case{{1}, 1}, Case{{2, 9}, 5}}) {
        for (int i : c.presses)
            menu->SelectStars(i);
        EXPECT_TRUE(litOnlyFirst(c.lit)) << "last press " << c.presses.back();
        EXPECT_EQ(lit(), c.lit);
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(scene().find("sparkle" + std::to_string(i)).sprite->visible);
}

TEST_F(RatingPopUp, AStarButtonLightsTheStarsUpToItselfAndAStrangerIsRefused) {
    SceneObject& popUp = scene().find("ratePopUp");
    ASSERT_EQ(popUp.send("SelectStars", &scene().find("star5")), 1);
    popUp.send("SelectStars", &scene().find("star3"));
    EXPECT_TRUE(litOnlyFirst(3));
    // A binding to something that is not a star is a scene mistake: said, and nothing changes.
    popUp.send("SelectStars", &scene().find("sparkle1"));
    EXPECT_TRUE(logs.has("'sparkle1' is not one of the stars under 'Stars'"));
    EXPECT_TRUE(litOnlyFirst(3));
}

TEST_F(RatingPopUp, RateCountsAsRatedAtThePressEvenWhenTheGateStopsThePage) {
    EXPECT_FALSE(engine.store().has("IsRated"));
    menu->Rate(); // the gate is on but this scene has none: nothing may open
    EXPECT_EQ(engine.store().get("IsRated"), 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(logs.has("no parental gate"));
    EXPECT_TRUE(scene().find("ratePopUp").activeSelf()); // only close closes it
}

TEST_F(RatingPopUp, WithTheGateSwitchedOffRateOpensTheStorePage) {
    useSettings(false);
    menu->Rate();
    EXPECT_EQ(engine.store().get("IsRated"), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], settings->string("urls.storePage"));
}

TEST_F(RatingPopUp, CloseSwitchesThePopUpOffAndKeepsTheStarsForNextTime) {
    menu->SelectStars(4);
    menu->closeRateMenu();
    EXPECT_FALSE(scene().findAll("ratePopUp")[0]->activeSelf());
    scene().findAll("ratePopUp")[0]->setActive(true);
    EXPECT_TRUE(litOnlyFirst(4));
    EXPECT_FALSE(engine.store().has("IsRated"));
}

} // namespace
} // namespace pk
