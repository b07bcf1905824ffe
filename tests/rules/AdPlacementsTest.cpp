#include "rules/AdPlacements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pk {
namespace {

// One letter per event: '-' no ad, 'S' static interstitial, 'V' video interstitial.
std::string run(const AdPlacement& placement, int events, GameManager& gm) {
    std::string seen;
    for (int i = 0; i < events; ++i) {
        auto ad = countAdEvent(gm, placement);
        seen += !ad ? '-' : *ad == Interstitial::Static ? 'S' : 'V';
    }
    return seen;
}

struct Case {
    const char* placement;
    const AdPlacement* rule;
    std::string ads;
};

TEST(AdPlacements, EachPlacementAlternatesStaticAndVideoAtItsOwnPace) {
    const std::vector<Case> cases{
        {"failure", &kAfterFailure, "SVSVSV"},
        {"pass", &kAfterPass, "-S-V-S-V"},
        {"next level", &kOnNextLevel, "--S--V--S"},
    };
    for (const Case& c : cases) {
        GameManager gm;
        EXPECT_EQ(run(*c.rule, static_cast<int>(c.ads.size()), gm), c.ads) << c.placement;
    }
}

// The counters live for the run: placements don't disturb one another, and a
// celebration clearing failedAdCount does not restart the failure alternation.
TEST(AdPlacements, AlternationGoesOnAcrossLevelsAndPlacements) {
    GameManager gm;
    EXPECT_EQ(run(kAfterFailure, 1, gm), "S");
    EXPECT_EQ(run(kAfterPass, 2, gm), "-S");
    gm.failedAdCount = 0;
    EXPECT_EQ(run(kAfterFailure, 1, gm), "V");
    EXPECT_EQ(run(kOnNextLevel, 3, gm), "--S");
    EXPECT_EQ(gm.failedAdCount, 1);
    EXPECT_EQ(gm.failedAdCount1, 2);
    EXPECT_EQ(gm.completeAdCount, 2);
    EXPECT_EQ(gm.completeAdCount1, 1);
    EXPECT_EQ(gm.adCount, 3);
    EXPECT_EQ(gm.adCount1, 1);
}

} // namespace
} // namespace pk
