#include "../input/InputFixture.h"

#include "engine/tween/TweenRunner.h"
#include "input/Drops.h"
#include "rules/DropRules.h"

#include <numeric>
#include <set>

namespace pk {
namespace {

using test::InputFixture;

// The game state a rule depends on.
struct Flags {
    bool mixing = false, tomato = false, onion = false, capsicum = false, lid = false;
    void apply() const {
        GameManager& g = GameManager::Instance();
        g.mixingDone = mixing;
        g.tomatoCuttingDone = tomato;
        g.onionCuttingDone = onion;
        g.capsicumCuttingDone = capsicum;
        g.LidDone = lid;
        g.pizzaShape = "heart";
    }
};
constexpr Flags none{};
constexpr Flags mixed{.mixing = true};
constexpr Flags tomatoCut{.tomato = true};
constexpr Flags twoCut{.tomato = true, .onion = true};
constexpr Flags allCut{.tomato = true, .onion = true, .capsicum = true};
constexpr Flags lidOn{.tomato = true, .onion = true, .capsicum = true, .lid = true};

struct DropCase {
    int rule;
    const char* scene;
    const char* dragged;
    Flags flags;
    const char* target;
    const char* step; ///< as recorded: "Step" or "Step(argument)"; "" for no drop
};

std::ostream& operator<<(std::ostream& os, const DropCase& c) {
    return os << "rule " << c.rule << ": " << c.dragged << " onto " << c.target;
}

constexpr const char* CE = "CreatingElements";
constexpr const char* SS = "ServingScene";

// Every rule with each of its objects: the drop starts the step.
const DropCase kDrops[] = {
    {1, CE, "yeast", none, "yeastRect", "Yeast"},
    {1, CE, "flour", none, "yeastRect", "Flour"},
    {1, CE, "salt", allCut, "yeastRect", "Salt"},
    {1, CE, "oil", twoCut, "yeastRect", "Oil"},
    {1, CE, "waterJug", none, "yeastRect", "WaterJug"},
    {1, CE, "tableNapkin", none, "yeastRect", "TableNapkin"},
    {2, CE, "bowlNapkin", none, "tableNapkin", "BowlNapkin"},
    {3, CE, "doughBowl", mixed, "board", "PouringDough"},
    {4, CE, "doughBowl", none, "doughBowlInd", "DoughBowl"},
    {5, CE, "rollingPin", mixed, "board", "FlattenDough"},
    {5, CE, "kittyMould", mixed, "board", "KittyMould"},
    {5, CE, "heartMould", mixed, "board", "HeartMould"},
    {5, CE, "starMould", mixed, "board", "StarMould"},
    {6, CE, "tomato", none, "cuttingBoard", "Tomato"},
    {6, CE, "onion", none, "cuttingBoard", "Onion"},
    {6, CE, "capsicum", none, "cuttingBoard", "Capsicum"},
    {7, CE, "knife", none, "tomato", "TomatoCutting"},
    {8, CE, "knife", tomatoCut, "onion", "OnionCutting"},
    {9, CE, "knife", twoCut, "capsicum", "CapsicumCutting"},
    {10, CE, "TCP", tomatoCut, "TCPInd", "TCP"},
    {10, CE, "OCP", twoCut, "OCPInd", "OCP"},
    {10, CE, "CCP", allCut, "CCPInd", "CCP"},
    {11, CE, "panLid", lidOn, "panLidInd", "PanLid"},
    {12, CE, "pan", lidOn, "mixerBowl", "Pan"},
    {13, CE, "oil", allCut, "pan", "Oil"},
    {13, CE, "waterJug", allCut, "pan", "WaterJug"},
    {13, CE, "spice1", allCut, "pan", "Spices(spice1)"},
    {13, CE, "spice2", allCut, "pan", "Spices(spice2)"},
    {13, CE, "spice3", allCut, "pan", "Spices(spice3)"},
    {13, CE, "panLid", allCut, "pan", "PanLid"},
    {14, CE, "mixerBowl", lidOn, "mixerBowlInd", "MixerBowl"},
    {16, SS, "circlePizza", none, "eatingRect", "TakeToMouth(circlePizza)"},
    {16, SS, "kittyPizza", none, "eatingRect", "TakeToMouth(kittyPizza)"},
    {16, SS, "starPizza", none, "eatingRect", "TakeToMouth(starPizza)"},
    {16, SS, "heartPizza", none, "eatingRect", "TakeToMouth(heartPizza)"},
};

// The same objects over a target at the wrong moment (or in the wrong scene): nothing.
const DropCase kNoDrops[] = {
    {8, CE, "knife", none, "onion", ""},          // the onion before the tomato
    {7, CE, "knife", tomatoCut, "tomato", ""},    // the tomato twice
    {9, CE, "knife", tomatoCut, "capsicum", ""},  // the capsicum before the onion
    {9, CE, "knife", allCut, "capsicum", ""},     // everything is cut
    {1, CE, "oil", allCut, "yeastRect", ""},      // the oil belongs to the sauce now
    {1, CE, "waterJug", allCut, "yeastRect", ""}, // and so does the water
    {13, CE, "oil", twoCut, "pan", ""},           // not before the vegetables are cut
    {13, CE, "spice1", lidOn, "pan", ""},         // nor after the lid's first step
    {13, CE, "panLid", lidOn, "pan", ""},         // the lid's second drop is on its marker
    {11, CE, "panLid", allCut, "panLidInd", ""},  // ...which it ignores before that
    {12, CE, "pan", allCut, "mixerBowl", ""},
    {3, CE, "doughBowl", none, "board", ""},
    {4, CE, "doughBowl", mixed, "doughBowlInd", ""},
    {1, SS, "flour", none, "yeastRect", ""},        // the kitchen's rules only in the kitchen
    {16, CE, "heartPizza", none, "eatingRect", ""}, // and the restaurant's only there
};

// Everything the press feedback of any dragged object looks up, and every
// target a rule may test on the way, off to the side.
const char* const kProps[] = {
    "water",          "bowlNapkin",    "tableNapkin",   "doughBowlFront",
    "doughMixture7",  "doughBowlInd1", "doughMixture1", "doughBowlInd",
    "panInd",         "panFront",      "tomatoPuree3",  "mixerBowlInd",
    "mixerBowlLayer", "tomatoPuree4",  "eatingInd",     "yeastRect",
    "board",          "cuttingBoard",  "tomato",        "onion",
    "capsicum",       "panLidInd",     "mixerBowl",     "pan",
    "eatingRect",
};

class DropRuleCase : public InputFixture {
protected:
    // Dragged object at (-4, -2), target at (3, 1); every feedback object present.
    SceneObject& arrange(const DropCase& c) {
        useScene(c.scene);
        c.flags.apply();
        spriteAt(c.target, {3, 1});
        SceneObject& dragged = offered(c.dragged, {-4, -2});
        auto ensure = [&](const std::string& name) {
            if (!scene().tryFind(name)) spriteAt(name, {-6, 3}, {0.2f, 0.2f});
        };
        ensure(std::string(c.dragged) + "Ind");
        for (const char* p : kProps)
            ensure(p);
        return dragged;
    }
    void dragOnto(Vec2 at) {
        press({-4, -2});
        moveTo(at);
    }
    const std::vector<std::string>& stepsFor(const DropCase& c) {
        return steps(std::string(c.scene) == SS ? "PreppingPizza" : "CreatingElements");
    }
};

class Drops : public DropRuleCase, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drops, DropEndsTheDragAndStartsTheStep) {
    const DropCase& c = GetParam();
    SceneObject& dragged = arrange(c);
    dragOnto({3, 1});
    EXPECT_EQ(stepsFor(c), (std::vector<std::string>{c.step}));
    EXPECT_FALSE(draggable(dragged));
    EXPECT_EQ(dragged.getByType("ScalingEffect"), nullptr);
    EXPECT_FALSE(scene().tweens().anyRunning(dragged)); // the pulse has stopped
    EXPECT_EQ(logs.errors, 0) << logs.lines.back();
    release(); // after the drop the release reaches nothing
    EXPECT_EQ(stepsFor(c).size(), 1u);
    EXPECT_NEAR(dragged.worldPosition().x, 3, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, Drops, ::testing::ValuesIn(kDrops));

class NoDrops : public DropRuleCase, public ::testing::WithParamInterface<DropCase> {};

TEST_P(NoDrops, ObjectOverTheTargetStartsNothingAndSnapsBack) {
    const DropCase& c = GetParam();
    SceneObject& dragged = arrange(c);
    dragOnto({3, 1});
    frames(3);
    EXPECT_TRUE(stepsFor(c).empty());
    EXPECT_TRUE(draggable(dragged));
    release();
    EXPECT_NEAR(dragged.worldPosition().x, -4, 1e-3);
    EXPECT_EQ(logs.errors, 0) << logs.lines.back();
}

INSTANTIATE_TEST_SUITE_P(WrongMoment, NoDrops, ::testing::ValuesIn(kNoDrops));

// The idle hint shows the way by the first rule that applies: for every drop that
// works it names that drop's target, and at a wrong moment never the target there.
TEST(DropRuleTable, TheHintsRuleIsTheOneTheDropRuns) {
    GameManager::resetForTests();
    for (const DropCase& c : kDrops) {
        SCOPED_TRACE(::testing::PrintToString(c));
        c.flags.apply();
        const DropRule* rule = firstRuleFor(c.scene, c.dragged, GameManager::Instance());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->number, c.rule);
        EXPECT_EQ(targetName(*rule, c.dragged), c.target);
    }
    for (const DropCase& c : kNoDrops) {
        SCOPED_TRACE(::testing::PrintToString(c));
        c.flags.apply();
        const DropRule* rule = firstRuleFor(c.scene, c.dragged, GameManager::Instance());
        if (rule) {
            EXPECT_NE(targetName(*rule, c.dragged), c.target);
        }
    }
    EXPECT_EQ(firstRuleFor(CE, "sceneCamera", GameManager::Instance()), nullptr);
}

TEST(DropRuleTable, HasTheSixteenRulesInOrderAndEveryStepIsOneTheStandInsKnow) {
    std::vector<int> numbers;
    std::set<std::string> known(std::begin(test::kStepNames), std::end(test::kStepNames));
    for (const DropRule& r : dropRules()) {
        numbers.push_back(r.number);
        for (const DropStep& s : r.steps)
            EXPECT_TRUE(known.count(std::string(s.method))) << s.method;
    }
    std::vector<int> expected(16);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(numbers, expected);
}

class DropBounds : public InputFixture {};

TEST_F(DropBounds, PivotOnTheTargetsEdgeIsNotInside) {
    useScene(CE);
    spriteAt("yeastRect", {3, 0}, {2, 2}); // x 2 .. 4, y -1 .. 1
    SceneObject& flour = spriteAt("flour", {0, 0});
    struct Case {
        Vec2 pivot;
        bool inside;
    };
    for (Case c : {Case{{2, 0}, false}, Case{{4, 0}, false}, Case{{3, 1}, false},
                   Case{{3, -1}, false}, Case{{2.001f, 0.999f}, true}}) {
        std::vector<int> ran = applyDropRules(flour, CE, c.pivot);
        EXPECT_EQ(!ran.empty(), c.inside) << c.pivot.x << ", " << c.pivot.y;
    }
}

// Rule 15: rubbing ketchup on with the finger pad.
class KetchupRub : public InputFixture {
protected:
    KetchupRub() {
        useScene(SS);
        GameManager::Instance().pizzaShape = "heart";
        spriteAt("heartPizza", {3, 1}, {2, 2});
        layer = &spriteAt("heartKetchupLayer", {3, 1}, {2, 2});
        layer->setLocalScale({0.9925f, 0.9925f, 1});
        layer->sprite->color.a = 0.2f;
        pad = &spriteAt("prepRect", {-4, -2});
        Utilities::Instance().addDrag("prepRect");
        frames(1);
        press({-4, -2});
    }
    SceneObject* layer = nullptr;
    SceneObject* pad = nullptr;
};

TEST_F(KetchupRub, EachFrameOverThePizzaGrowsTheLayerAndTheRubEndsOnceItIsFull) {
    moveTo({3, 1});
    EXPECT_NEAR(layer->localScale().x, 0.9975f, 1e-5);
    EXPECT_NEAR(layer->localScale().y, 0.9975f, 1e-5);
    EXPECT_EQ(layer->localScale().z, 0);
    EXPECT_NEAR(layer->sprite->color.a, 0.205f, 1e-5);
    EXPECT_TRUE(draggable(*pad));
    frames(1); // held still: one more rub, now full size
    EXPECT_NEAR(layer->localScale().y, 1.0025f, 1e-5);
    EXPECT_TRUE(steps("PreppingPizza").empty());
    frames(1); // the next rub frame ends it
    EXPECT_EQ(steps("PreppingPizza"), (std::vector<std::string>{"PrepRect"}));
    EXPECT_FALSE(draggable(*pad));
    EXPECT_FALSE(played("rolling_s"))
        << "the rub's sound ends with the rubbing, finger down or not";
    EXPECT_NEAR(layer->localScale().y, 1.0025f, 1e-5);
}

TEST_F(KetchupRub, AlphaNeverPassesFullWhileTheLayerGrows) {
    layer->setLocalScale({0.5f, 0.5f, 1});
    layer->sprite->color.a = 0.998f;
    moveTo({3, 1});
    frames(2);
    EXPECT_FLOAT_EQ(layer->sprite->color.a, 1.0f);
    EXPECT_NEAR(layer->localScale().y, 0.515f, 1e-5);
}

TEST_F(KetchupRub, PadReleasedBeforeTheLayerIsFullSnapsBackSilently) {
    moveTo({3, 1});
    release();
    EXPECT_NEAR(pad->worldPosition().x, -4, 1e-3);
    EXPECT_TRUE(draggable(*pad));
    EXPECT_FALSE(played("mouseDown_s"));
    EXPECT_FALSE(played("mouseUp_s"));
    EXPECT_TRUE(steps("PreppingPizza").empty());
}

} // namespace
} // namespace pk
