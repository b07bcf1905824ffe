/*
 * Plays a press, a short move and a release on a small scene built by the input fixture, then
 * compares sprite order, visibility, scale and alpha with the values listed for each dragged
 * object. The parameterised test takes its rows from one table: it builds the scene, starts the
 * drag, and checks one list while the finger is down and another after it lifts. Two further tests
 * build their scenes by hand, for the pizza's pulse and the finger pad's silence. The last one
 * needs no scene and checks the feedback table itself for duplicate rows.
 */
#include "../input/InputFixture.h"

#include "rules/DragFeedback.h"

namespace pk {
namespace {

using test::InputFixture;

// One observable property of a scene object after a press or a release.
struct Check {
    enum What { Order, Shown, Scale, Alpha };
    const char* object;
    What what;
    // Read according to what: Order casts it to int, Shown takes zero as hidden and anything else
    // as visible, Scale expects it on both x and y, and Alpha compares it with the sprite colour's
    // a.
    float value;
};

// One drag and what it should change. The two lists are partial: a property left out is not
// checked, and an empty list checks nothing for that moment.
struct FeedbackCase {
    const char* scene;
    const char* dragged;
    // Copied into the game state before the press. It separates the two doughBowl rows: false
    // expects doughBowlInd and doughMixture1 to react, true expects doughBowlInd1 and
    // doughMixture7.
    bool mixingDone;
    std::vector<Check> onPress;
    std::vector<Check> onRelease;
    // Each name is created twice, once under the dragged object and once under its marker. Names
    // may repeat, since checks address children by index, as in "TCP/1".
    std::vector<const char*> children = {}; ///< children of the dragged object and of its marker
};

// GoogleTest prints the parameter through this operator, and the suffix tells the two doughBowl
// rows apart in a failure message.
std::ostream& operator<<(std::ostream& os, const FeedbackCase& c) {
    return os << c.dragged << (c.mixingDone ? " (mixed)" : "");
}

using C = Check;
// Differs from the order 0 of the props and from every other order in the table, so a release that
// fails to restore it shows up.
constexpr int kStart = 3; // the dragged object's order when its drag started

// On release the dragged object gets its own starting order back, while its companions get fixed
// orders. The water, for example, starts at 0, goes to 71 on the press and ends at 8, not 0. Scale
// is not restored either: the yeast starts at 0.5, is pressed to 1 and stays at 1.
const FeedbackCase kCases[] = {
    {"CreatingElements",
     "yeast",
     false,
     {{"yeast", C::Order, 70}, {"yeast", C::Scale, 1}, {"yeastInd", C::Shown, 1}},
     {{"yeast", C::Order, kStart}, {"yeast", C::Scale, 1}, {"yeastInd", C::Shown, 0}}},
    {"CreatingElements",
     "waterJug",
     false,
     {{"waterJug", C::Order, 70}, {"waterJugInd", C::Shown, 1}, {"water", C::Order, 71}},
     {{"waterJug", C::Order, kStart}, {"waterJugInd", C::Shown, 0}, {"water", C::Order, 8}}},
    {"CreatingElements",
     "tableNapkin",
     false,
     {{"tableNapkin", C::Order, 70}, {"bowlNapkin", C::Alpha, 0.5f}, {"bowlNapkin", C::Shown, 1}},
     {{"tableNapkin", C::Order, kStart},
      {"tableNapkin", C::Scale, 1},
      {"bowlNapkin", C::Shown, 0}}},
    {"CreatingElements",
     "bowlNapkin",
     false,
     {{"bowlNapkin", C::Order, 70}, {"bowlNapkin", C::Scale, 1}, {"tableNapkin", C::Shown, 1}},
     {{"bowlNapkin", C::Order, kStart}, {"tableNapkin", C::Shown, 0}}},
    {"CreatingElements",
     "rollingPin",
     false,
     {{"rollingPin", C::Order, 70}, {"rollingPin", C::Scale, 0.9f}, {"rollingPinInd", C::Shown, 1}},
     {{"rollingPin", C::Order, kStart},
      {"rollingPin", C::Scale, 0.9f},
      {"rollingPinInd", C::Shown, 0}}},
    {"CreatingElements",
     "doughBowl",
     false,
     {{"doughBowl", C::Order, 70},
      {"doughBowl", C::Scale, 1},
      {"doughBowlFront", C::Order, 72},
      {"doughMixture1", C::Order, 71},
      {"doughBowlInd", C::Scale, 0.9f}},
     {{"doughBowl", C::Order, kStart},
      {"doughBowlFront", C::Order, 8},
      {"doughMixture1", C::Order, 5},
      {"doughBowlInd", C::Scale, 0}}},
    {"CreatingElements",
     "doughBowl",
     true,
     {{"doughBowl", C::Order, 70},
      {"doughBowlFront", C::Order, 72},
      {"doughMixture7", C::Order, 71},
      {"doughBowlInd1", C::Scale, 1}},
     {{"doughBowl", C::Order, kStart},
      {"doughBowlFront", C::Order, 46},
      {"doughMixture7", C::Order, 42},
      {"doughBowlInd1", C::Scale, 0}}},
    {"CreatingElements",
     "heartMould",
     false,
     {{"heartMould", C::Order, 71}, {"heartMould", C::Scale, 1}, {"heartMouldInd", C::Shown, 1}},
     {{"heartMould", C::Order, kStart}, {"heartMouldInd", C::Shown, 0}}},
    {"CreatingElements",
     "knife",
     false,
     {{"knife", C::Order, 71}, {"knifeInd", C::Shown, 1}},
     {{"knife", C::Order, kStart}, {"knife", C::Scale, 1}, {"knifeInd", C::Shown, 0}}},
    {"CreatingElements",
     "TCP",
     false,
     {{"TCP", C::Order, 75},
      {"TCP", C::Scale, 1},
      {"TCPInd", C::Scale, 1},
      {"TCP/0", C::Order, 76},
      {"TCP/1", C::Order, 76},
      {"TCPInd/0", C::Alpha, 0.5f},
      {"TCPInd/1", C::Alpha, 0.5f}},
     {{"TCP", C::Order, kStart},
      {"TCPInd", C::Scale, 0},
      {"TCP/0", C::Order, 36},
      {"TCP/1", C::Order, 36},
      {"TCPInd/0", C::Alpha, 1},
      {"TCPInd/1", C::Alpha, 1}},
     {"piece", "piece"}},
    {"CreatingElements",
     "spice2",
     false,
     {{"spice2", C::Order, 70}, {"spice2", C::Scale, 1}, {"spice2Ind", C::Shown, 1}},
     {{"spice2", C::Order, kStart}, {"spice2Ind", C::Shown, 0}}},
    {"CreatingElements",
     "panLid",
     false,
     {{"panLid", C::Order, 71}, {"panLidInd", C::Shown, 1}},
     {{"panLid", C::Order, kStart}, {"panLidInd", C::Shown, 0}}},
    {"CreatingElements",
     "pan",
     false,
     {{"pan", C::Order, 72},
      {"pan", C::Scale, 1},
      {"panInd", C::Scale, 0.8f},
      {"panFront", C::Order, 75},
      {"tomatoPuree3", C::Order, 73}},
     {{"pan", C::Order, kStart},
      {"panInd", C::Scale, 0},
      {"panFront", C::Order, 8},
      {"tomatoPuree3", C::Order, 7}}},
    {"CreatingElements",
     "mixerBowl",
     false,
     {{"mixerBowl", C::Order, 72},
      {"mixerBowlInd", C::Scale, 1},
      {"mixerBowlLayer", C::Order, 74},
      {"tomatoPuree4", C::Order, 73}},
     {{"mixerBowl", C::Order, kStart},
      {"mixerBowlInd", C::Scale, 0},
      {"mixerBowlLayer", C::Order, 49},
      {"tomatoPuree4", C::Order, 45}}},
    {"ServingScene",
     "kittyPizza",
     false,
     {{"kittyPizza", C::Scale, 1}, {"eatingInd", C::Shown, 1}, {"kittyPizza", C::Order, kStart}},
     {{"kittyPizza", C::Scale, 1}, {"eatingInd", C::Shown, 0}}},
    // Objects without a row only follow the finger and snap back.
    {"CreatingElements",
     "spoon",
     false,
     {{"spoon", C::Order, kStart}, {"spoon", C::Scale, 0.5f}},
     {{"spoon", C::Order, kStart}, {"spoon", C::Scale, 0.5f}}},
    // The kitchen's rows are the kitchen's: a pizza there gets none.
    {"CreatingElements", "kittyPizza", false, {{"eatingInd", C::Shown, 0}}, {}},
};

// Objects the feedback names, each at a start state every check can tell apart
// from its outcome: hidden, order 0, scale 0.5, alpha 0.8.
const char* const kProps[] = {
    "water",
    "bowlNapkin",
    "tableNapkin",
    "doughBowlFront",
    "doughMixture7",
    "doughBowlInd1",
    "doughMixture1",
    "doughBowlInd",
    "panInd",
    "panFront",
    "tomatoPuree3",
    "mixerBowlInd",
    "mixerBowlLayer",
    "tomatoPuree4",
    "eatingInd",
    // and the drop targets the drags look up on their way
    "yeastRect",
    "board",
    "tomato",
    "eatingRect",
};

class Feedback : public InputFixture, public ::testing::WithParamInterface<FeedbackCase> {
protected:
    SceneObject& prop(const std::string& name, SceneObject* parent = nullptr) {
        // Without a parent an existing object is returned untouched, so a dragged object that is
        // also listed in kProps, such as bowlNapkin, keeps its place and state. With a parent the
        // lookup is skipped, otherwise the second "piece" would not become a child of its own.
        if (!parent)
            if (SceneObject* there = scene().tryFind(name)) return *there;
        SceneObject& o = scene().create(name, parent);
        // Well away from the press at (-2, -1) and the move to (0, 0), so the drag does not end
        // over a drop target.
        o.setLocalPosition({-6, 3, 0});
        o.sprite = Sprite{};
        o.sprite->visible = false;
        o.sprite->color.a = 0.8f;
        o.setLocalScale({0.5f, 0.5f, 1});
        return o;
    }
    // "name" or "parent/childIndex".
    SceneObject& resolve(const std::string& path) {
        auto slash = path.find('/');
        if (slash == std::string::npos) return scene().find(path);
        // "TCP/1" splits into "TCP" and 1, giving the second child in creation order.
        return scene().find(path.substr(0, slash)).child(std::stoul(path.substr(slash + 1)));
    }
    void verify(const std::vector<Check>& checks, const char* when) {
        for (const Check& c : checks) {
            SceneObject& o = resolve(c.object);
            // Dereferenced for every check, Scale included, so each object named in a row must
            // have a sprite.
            const Sprite& s = *o.sprite;
            switch (c.what) {
            case Check::Order:
                EXPECT_EQ(s.order, static_cast<int>(c.value)) << when << ": " << c.object;
                break;
            case Check::Shown:
                EXPECT_EQ(s.visible, c.value != 0) << when << ": " << c.object;
                break;
            case Check::Scale:
                EXPECT_FLOAT_EQ(o.localScale().x, c.value) << when << ": " << c.object;
                EXPECT_FLOAT_EQ(o.localScale().y, c.value) << when << ": " << c.object;
                break;
            case Check::Alpha:
                EXPECT_FLOAT_EQ(s.color.a, c.value) << when << ": " << c.object;
                break;
            }
        }
    }
};

TEST_P(Feedback, PressShowsTheWayAndReleaseWithoutADropUndoesIt) {
    const FeedbackCase& c = GetParam();
    useScene(c.scene);
    GameManager::Instance().mixingDone = c.mixingDone;
    // Created before the props, so that prop() finds it when the dragged object is in kProps too
    // and leaves it under the finger.
    SceneObject& dragged = spriteAt(c.dragged, {-2, -1});
    for (const char* p : kProps)
        prop(p);
    // Some markers, such as panInd, already exist from the loop above and are reused; the others
    // are created here.
    SceneObject& marker = prop(std::string(c.dragged) + "Ind");
    // Order and scale are set after creation and before the drag is registered, so the press
    // starts from known values that differ from the expected ones.
    dragged.sprite->order = kStart;
    dragged.setLocalScale({0.5f, 0.5f, 1});
    for (const char* child : c.children) {
        prop(child, &dragged);
        prop(child, &marker);
    }
    Utilities::Instance().addDrag(c.dragged);
    frames(1);

    press({-2, -1});
    verify(c.onPress, "press");
    moveTo({0, 0});
    release();
    verify(c.onRelease, "release");
    // The last log line is read only if the expectation fails, so an empty log does no harm on a
    // pass.
    EXPECT_EQ(logs.errors, 0) << logs.lines.back();
}

// Makes one test per row, numbered by position from 0: the mixed doughBowl is number 6. Inserting
// a row shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(BothScenes, Feedback, ::testing::ValuesIn(kCases));

class FeedbackPulse : public InputFixture {};

TEST_F(FeedbackPulse, PizzaReleasedOutsideTheMouthHidesTheMarkerAndPulsesAgain) {
    useScene("ServingScene");
    spriteAt("eatingRect", {4, 2});
    spriteAt("eatingInd", {4, 2}).sprite->visible = false;
    SceneObject& pizza = offered("starPizza", {-2, -1});
    frames(10);
    press({-2, -1});
    EXPECT_TRUE(scene().find("eatingInd").sprite->visible);
    frames(10); // held: the pulse is paused, the press left the scale at 1
    EXPECT_FLOAT_EQ(pizza.localScale().x, 1);
    // There was no move, so the finger lifts at (-2, -1), far from eatingRect at (4, 2), and no
    // drop takes place.
    release();
    EXPECT_FALSE(scene().find("eatingInd").sprite->visible);
    // Sampled after the release, so the comparison five frames later can differ only if the scale
    // is moving again, not because the release itself changed it.
    float before = pizza.localScale().x;
    frames(5);
    EXPECT_NE(pizza.localScale().x, before); // pulsing again
}

// Its soft rub while the finger is down is checked on the real restaurant
// (tests/e2e/restaurant/touch_answered.pks): these clips are not on disk.
TEST_F(FeedbackPulse, FingerPadMakesNoPressOrReleaseSound) {
    useScene("ServingScene");
    GameManager::Instance().pizzaShape = "heart";
    // Placed at (5, 3), away from the pad's path from (-2, -1) to (0, 0), so the pad is released
    // without reaching the pizza.
    spriteAt("heartPizza", {5, 3});
    offered("prepRect", {-2, -1});
    press({-2, -1});
    moveTo({0, 0});
    release();
    EXPECT_FALSE(played("mouseDown_s"));
    EXPECT_FALSE(played("mouseUp_s"));
    EXPECT_EQ(logs.errors, 0);
}

// Looks up each name of each row and expects that very row back, compared by address, which is why
// the loop takes rows by reference. If two rows of a scene shared a name, the lookup could return
// only one of them and the other row's check would fail. The same name in different scenes is
// allowed.
TEST(FeedbackTable, NoObjectHasTwoRowsInOneScene) {
    for (const DragFeedback& row : dragFeedback())
        for (std::string_view name : row.objects)
            EXPECT_EQ(findFeedback(row.scene, name), &row) << row.scene << " " << name;
}

} // namespace
} // namespace pk
