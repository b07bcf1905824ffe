// Sections: Building a scene: includes, references, every part key; Bad input: one message naming
// the file, the object path and the key.

#include "LoaderFixture.h"

#include "../Fixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace pk {
namespace {

using test::LoaderFixtureScript;
using test::ScratchData;

// The std::string wrapper is what makes the + work: PK_SOURCE_DIR and the suffix are both plain C
// strings, which can't be added to each other.
const std::string kTestData = std::string(PK_SOURCE_DIR) + "/tests/data";

// An absolute tolerance, so how much slack it gives depends on the size of the value. Near 1.5 it
// covers many float steps, but near 180 neighbouring floats are about 1.5e-5 apart, so an angle of
// 180 has to match exactly.
constexpr float kEps = 1e-5f;

// Uses EXPECT, not ASSERT, so one run shows every component that is off. In calls such as
// expectNear(p, {1, 2, 3}) the type of the first argument picks between this overload and the Vec2
// one. A failure is reported at the line in here, so read the printed values to find the check it
// came from.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
}

// The one object of the scene with the name, active or not.
SceneObject& only(const Scene& scene, const std::string& name) {
    // Switched-off objects have to be in this list too: the tests look up pizza_star, which is
    // inactive, and objects below it.
    auto all = scene.findAll(name);
    // No match and several matches both end here, so a test never goes on with an arbitrary one of
    // two namesakes. It throws because ASSERT_* can only be used in a function returning void;
    // gtest reports the exception as a failure of the running test.
    if (all.size() != 1)
        throw std::runtime_error(std::to_string(all.size()) + " objects named '" + name + "'");
    // The list dies here but the object does not: it belongs to the scene, so the reference is
    // good only while the caller keeps its scene.
    return *all.front();
}

// gtest builds a new fixture object for each TEST_F, so what one test's loader has parsed is not
// there for the next test. The clock and the loader are members, so they outlive any scene held in
// a local variable of a test body.
class SceneLoading : public ::testing::Test {
protected:
    // The fixture scenes name LoaderFixtureScript, so the type must be in the shared registry
    // before the first load. This runs again for each test in the same process, and the error
    // tests register the type as well, so registering has to bear being repeated. The loader
    // member is already built on the registry when this body runs.
    SceneLoading() { test::registerLoaderFixtureScript(); }
    // Goes through loadFile with a full path because the fixture scenes lie in loader/. Loading by
    // name looks in scenes/ under the data folder, as the messages in the bad cases show.
    std::unique_ptr<Scene> loadFixture(const std::string& file) {
        return loader.loadFile(kTestData + "/loader/" + file, clock);
    }
    Clock clock;
    // The data folder is the root of the test data, not loader/, so a picture such as
    // "art/heart.svg" is named from that root.
    SceneLoader loader{kTestData, ScriptRegistry::shared()};
};

// --- Building a scene: includes, references, every part key ---

TEST_F(SceneLoading, SameIncludeTwiceWithDifferentVarsMakesTwoSubtrees) {
    // Both pizzas come from one included file, so a difference between them can only come from the
    // vars or from the keys beside the include. The checks go from those keys to the pictures and
    // then to the children, where a var has to pass through two includes.
    auto scene = loadFixture("Bakery.json");
    EXPECT_EQ(scene->name(), "Bakery");
    // An include at the top level becomes a root itself, with no wrapper object around it: the
    // path checked further down starts at /pizza_star.
    ASSERT_EQ(scene->rootCount(), 5u);

    SceneObject& heart = only(*scene, "pizza_heart");
    SceneObject& star = only(*scene, "pizza_star");
    EXPECT_EQ(heart.tag(), "pizza");
    EXPECT_EQ(star.tag(), "pizza");
    // The keys beside "include" win over the included file's.
    expectNear(heart.localPosition(), {-2, 0, 0});
    expectNear(star.localPosition(), {2, 0, 0});
    EXPECT_TRUE(heart.activeSelf());
    // The two are switched on and off separately, so the state of one include must not leak into
    // the other through the file they share.
    EXPECT_FALSE(star.activeSelf());

    // Pictures by var, sized by the SVG when the file gives no size.
    EXPECT_EQ(heart.sprite->image, "art/heart.svg");
    EXPECT_EQ(star.sprite->image, "art/star.svg");
    // A world unit is 100 SVG units, as the huge picture in the bad cases shows: 10000000 x 10
    // becomes 100000 x 0.1. So 1.5 x 1.2 stands for a picture of 150 x 120, and the star's 0.8 x
    // 0.6 for a viewBox of 80 x 60.
    expectNear(heart.sprite->size, {1.5f, 1.2f}); // width / height
    expectNear(star.sprite->size, {0.8f, 0.6f});  // viewBox only

    // The nested include got its var from the outer one.
    ASSERT_EQ(heart.childCount(), 2u);
    // The name is built from a var inside the nested file, so it is right only if the outer
    // include's value was filled in before it was handed on.
    EXPECT_EQ(heart.child(0).name(), "topping_heart");
    EXPECT_EQ(star.child(0).name(), "topping_star");
    expectNear(star.child(0).localScale(), {0.5f, 0.5f, 1});
    EXPECT_EQ(star.child(1).path(), "/pizza_star/label_star");
    // A literal ${S} remains beside a value that was filled in. It is not a leftover of an unknown
    // variable, since the loader refuses those, as the bad cases show; a file can therefore put
    // the marker itself into a text.
    EXPECT_EQ(heart.child(1).textMesh->text, "A heart pizza, ${S} stays");

    // Asserted first because at() throws on a missing key, which would hide the plain message that
    // the path is not there.
    ASSERT_EQ(scene->paths.count("toOven"), 1u);
    const auto& path = scene->paths.at("toOven");
    ASSERT_EQ(path.size(), 2u);
    // The third number of a path point is kept as z; the size check above guards the index.
    expectNear(path[1], {1.5f, 2, 3});
}

// Follows one scene from loading to its first start. After the load the script fields and the
// button must already point at their objects while no script has started yet; startPending() then
// runs the scripts, which may use those pointers at once.
TEST_F(SceneLoading, ReferencesResolveAcrossTheWholeTreeBeforeScriptsStart) {
    auto scene = loadFixture("Bakery.json");
    SceneObject& oven = only(*scene, "oven");
    SceneObject& counter = only(*scene, "counter");
    auto* script = counter.get<LoaderFixtureScript>();
    // Must stop the test on failure, since the lines below go through the pointer.
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->typeName(), "LoaderFixtureScript");
    EXPECT_TRUE(script->flag);
    EXPECT_EQ(script->count, 3);
    EXPECT_FLOAT_EQ(script->speed, 2);
    EXPECT_EQ(script->label, "counter");
    // From here on come the list fields, one for each kind of plain value. Comparing whole vectors
    // checks length and order as well as the items.
    EXPECT_EQ(script->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(script->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(script->speeds, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(script->labels, (std::vector<std::string>{"a", "b"}));
    // Compares addresses, not names, so the field must point at the very object in this scene and
    // not at a copy or a namesake.
    EXPECT_EQ(script->target, &oven);
    // A reference reaches into a switched-off subtree (templates live there).
    EXPECT_EQ(script->helpers, (std::vector<SceneObject*>{&only(*scene, "pizza_heart"),
                                                          &only(*scene, "topping_star")}));

    SceneObject& button = only(*scene, "bakeButton");
    // Parts are optional on an object, so the part is checked before it is used; the same goes for
    // box2dHit below.
    ASSERT_TRUE(button.button);
    EXPECT_EQ(button.button->target, &oven);
    EXPECT_EQ(button.button->argument, &only(*scene, "pizza_star"));
    // The name is more than stored text: the loader checks it against the scripts on the target,
    // and the bad cases show 'Bak' being refused for the same script type. It passes here because
    // a script on the oven has the method.
    EXPECT_EQ(button.button->method, "Bake");
    EXPECT_TRUE(button.ui);
    // `true` sizes the hit box to the picture, around its pivot.
    ASSERT_TRUE(button.box2dHit);
    expectNear(button.box2dHit->size, {2, 1});
    // The hit box is placed by its centre. The numbers fit offset = (0.5 - pivot) * size: with the
    // pivot at the lower left corner, (0, 0), and a size of 2 x 1, that gives (1, 0.5).
    expectNear(button.box2dHit->offset, {1, 0.5f});

    // Scripts start in the first frame, with their references already set.
    EXPECT_FALSE(script->started());
    // Does by hand the step that starts waiting scripts, so the test can look at the state just
    // before and just after it.
    scene->startPending();
    EXPECT_TRUE(script->started());
    // This field shows what the script saw when it started. Had references been resolved later
    // than that, `target` would be right by now while this one would not.
    EXPECT_EQ(script->targetAtStart, &oven);
    // One call starts the scripts of several objects, so no script needs a call of its own.
    EXPECT_TRUE(oven.get<LoaderFixtureScript>()->started());
}

// One object carries nearly all kinds of part, so a key that lands in a neighbour's field shows
// up. Related fields hold different values, such as lifeMin 0.5 and lifeMax 1.5, so swapping the
// two would fail. A new part key belongs both in Parts.json and here. The second object, bar,
// covers the parts and settings that would clash with the first.
TEST_F(SceneLoading, EveryPartKeyLandsInItsField) {
    auto scene = loadFixture("Parts.json");
    SceneObject& o = only(*scene, "everything");
    EXPECT_EQ(o.tag(), "thing");
    expectNear(o.localPosition(), {1, 2, 3});
    expectNear(o.localScale(), {2, 3, 1}); // two numbers keep z = 1
    expectNear(o.localEuler(), {0, 0, 90});
    EXPECT_TRUE(o.survivesSceneLoad);
    EXPECT_FALSE(o.ui);

    const Sprite& s = *o.sprite;
    expectNear(s.size, {1.5f, 1.2f});
    expectNear(s.pivot, {0, 1});
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(s.order, 7);
    // The alpha is a byte turned into a share of 255: 128 / 255 is about 0.502, so writing 0.5
    // here would be a different colour.
    EXPECT_EQ(s.color, (Color{1, 0, 0, 128 / 255.0f}));
    // One flip is on and the other off, so a single key feeding both fields would be noticed.
    EXPECT_TRUE(s.flipX);
    EXPECT_FALSE(s.flipY);
    EXPECT_FLOAT_EQ(s.dissolve, 0.25f);
    EXPECT_TRUE(s.jelly);
    EXPECT_TRUE(s.mask);
    EXPECT_EQ(o.toolkitSprite->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(o.textMesh->text, "hi");
    EXPECT_FALSE(o.textMesh->visible);
    EXPECT_FLOAT_EQ(o.textMesh->size, 0.8f);
    EXPECT_EQ(o.textMesh->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(o.textMesh->order, 4);

    expectNear(o.boxHit->center, {1, 1, 0});
    expectNear(o.boxHit->size, {2, 2, 1});
    EXPECT_FALSE(o.boxHit->enabled);
    // Pivot at the top left: the box hangs below and to the right of the object.
    expectNear(o.box2dHit->size, {1.5f, 1.2f});
    // The same rule as for the button's box, offset = (0.5 - pivot) * size: with pivot (0, 1) and
    // size 1.5 x 1.2, x is 0.5 * 1.5 = 0.75 and y is -0.5 * 1.2 = -0.6. Change the pivot or the
    // picture in the fixture and these numbers change with it.
    expectNear(o.box2dHit->offset, {0.75f, -0.6f});
    expectNear(o.capsuleHit->center, {0, 1, 2});
    EXPECT_FLOAT_EQ(o.capsuleHit->radius, 0.3f);
    EXPECT_FLOAT_EQ(o.capsuleHit->height, 1.5f);
    EXPECT_EQ(o.capsuleHit->direction, 0);
    // Guards the index 2 used next. Three corners is also the least the loader accepts.
    ASSERT_EQ(o.polygonHit->points.size(), 3u);
    expectNear(o.polygonHit->points[2], {0, 1});
    expectNear(o.polygonHit->offset, {1, 0});
    EXPECT_FLOAT_EQ(o.rigidBody2d->gravityScale, 1);

    EXPECT_EQ(o.sound->clip, "ding");
    EXPECT_FLOAT_EQ(o.sound->volume, 0.5f);
    EXPECT_TRUE(o.sound->loop);
    EXPECT_TRUE(o.sound->playOnAwake);
    // Loading only records the wish to play: playOnAwake is set, yet the sound is not playing
    // before the scene has run.
    EXPECT_FALSE(o.sound->playing);

    const ParticleEmitter& p = *o.particles;
    EXPECT_EQ(p.image, "art/star.svg");
    EXPECT_FLOAT_EQ(p.rate, 20);
    // The loader accepts a burst from 0 to 1000 and maxParticles from 1 to 1000, as the bad cases
    // show, so fixture values have to stay within those ranges.
    EXPECT_EQ(p.burst, 5);
    EXPECT_FLOAT_EQ(p.duration, 2);
    EXPECT_TRUE(p.loop);
    EXPECT_FLOAT_EQ(p.lifeMin, 0.5f);
    EXPECT_FLOAT_EQ(p.lifeMax, 1.5f);
    EXPECT_FLOAT_EQ(p.speedMin, 1);
    EXPECT_FLOAT_EQ(p.speedMax, 3);
    EXPECT_FLOAT_EQ(p.angleMin, 45);
    EXPECT_FLOAT_EQ(p.angleMax, 135);
    // The sign is kept as written, so a negative value is not taken for bad input.
    EXPECT_FLOAT_EQ(p.gravity, -9.8f);
    EXPECT_FLOAT_EQ(p.radius, 0.5f);
    EXPECT_EQ(p.maxParticles, 50);
    EXPECT_FLOAT_EQ(p.sizeStart, 0.1f);
    EXPECT_FLOAT_EQ(p.sizeEnd, 0.4f);
    EXPECT_EQ(p.startColor, (Color{1, 1, 1, 1}));
    EXPECT_EQ(p.endColor, (Color{1, 1, 0, 0}));
    EXPECT_EQ(p.order, 9);
    EXPECT_TRUE(p.playOnAwake);

    const Animator& a = *o.animator;
    // Stops the test if a state is missing, because states[0] and states[1] are read by index
    // below.
    ASSERT_EQ(a.states.size(), 2u);
    EXPECT_EQ(a.current, "idle"); // the first state when none is named
    EXPECT_FLOAT_EQ(a.states[0].length, 2);
    EXPECT_TRUE(a.states[0].loop);
    ASSERT_EQ(a.states[0].events.size(), 1u);
    EXPECT_FLOAT_EQ(a.states[0].events[0].time, 1.5f);
    EXPECT_EQ(a.states[0].events[0].method, "Blink");
    ASSERT_EQ(a.states[0].tracks.size(), 2u);
    // A number track keeps its time and value pairs in `keys`, while an image track, like the
    // second one here, fills `images` instead. Code that walks the tracks has to look at the
    // property first.
    const Animator::Track& turn = a.states[0].tracks[0];
    // The target is a path of child names starting from the object with the animator. The loader
    // looks each step up while loading, so the fixture object must really have a child head with a
    // child mouth.
    EXPECT_EQ(turn.target, "head/mouth");
    EXPECT_EQ(turn.property, Animator::Property::RotationZ);
    ASSERT_EQ(turn.keys.size(), 3u);
    EXPECT_FLOAT_EQ(turn.keys[1].time, 1);
    EXPECT_FLOAT_EQ(turn.keys[1].value, 15);
    // A track in a file may leave out its target and then works on the animator's own object: the
    // alpha case further down names none, and its message speaks of /a itself.
    const Animator::Track& look = a.states[0].tracks[1];
    EXPECT_EQ(look.target, "");
    EXPECT_EQ(look.property, Animator::Property::Image);
    ASSERT_EQ(look.images.size(), 2u);
    EXPECT_EQ(look.images[1].image, "art/star.svg");
    EXPECT_FALSE(a.states[1].loop);
    EXPECT_FLOAT_EQ(a.crossFade, 0.3f);
    // The whole map is compared, so a parameter that slipped in from elsewhere would fail too.
    EXPECT_EQ(a.parameters, (std::map<std::string, bool>{{"isIdleForLong", false}}));
    ASSERT_EQ(a.transitions.size(), 2u);
    EXPECT_EQ(a.transitions[0].from, "idle");
    // The transitions differ in both `value` and `atEnd`, so neither field can pass by being the
    // same constant for all. A transition needs at least a parameter or atEnd; the bad cases hold
    // one with neither.
    EXPECT_TRUE(a.transitions[0].value);
    EXPECT_EQ(a.transitions[1].from, "");
    EXPECT_FALSE(a.transitions[1].value);
    EXPECT_FALSE(a.transitions[0].atEnd);
    EXPECT_TRUE(a.transitions[1].atEnd);
    EXPECT_FLOAT_EQ(o.camera->zoom, 2);

    // A second object, because some settings can't be had twice: it is on the UI side, switched
    // off, without a sprite, and has a kinematic body where the first has a falling one.
    SceneObject& bar = only(*scene, "bar");
    EXPECT_TRUE(bar.ui);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FALSE(bar.sprite); // "sprite": false
    expectNear(bar.localEuler(), {0, 180, 0});
    expectNear(bar.fillImage->size, {0.8f, 0.6f});
    EXPECT_FLOAT_EQ(bar.fillImage->amount, 0.3f);
    EXPECT_FALSE(bar.fillImage->horizontal);
    EXPECT_EQ(bar.uiText->text, "score");
    // An alpha of exactly 0.5 can't come from a byte, since 0.5 * 255 is 127.5, so this colour
    // tests components given as numbers.
    EXPECT_EQ(bar.uiText->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(bar.rigidBody2d->kinematic);
    // Goes with the kinematic body above; the ordinary body of the first object has a gravity
    // scale of 1.
    EXPECT_FLOAT_EQ(bar.rigidBody2d->gravityScale, 0);
}

// --- Bad input: one message naming the file, the object path and the key. ---

struct BadCase {
    // Shown by SCOPED_TRACE when the case fails, so it should be enough to find the row in the
    // table.
    const char* what;
    // Pairs of path and text. The list may be empty, which is how a missing scene file is tested.
    std::vector<std::pair<std::string, std::string>> files; ///< under the data folder
    // Each one must occur somewhere in the message, in any order. Splitting a message in two
    // leaves room for a part that differs between runs, such as the folder printed between "the
    // own size of " and "art/huge.svg".
    std::vector<std::string> fragments;
    // Stands last so that a row can leave it out and get "T", the name sceneOf() writes. Only rows
    // about the scene name itself set it.
    std::string scene = "T";
};

// A scene file "T" holding these objects.
std::pair<std::string, std::string> sceneOf(const std::string& objects) {
    // The name inside must stay "T" like the file, or the loader would refuse the scene for that
    // before it reached the fault under test. The text is pasted in unchecked, so it may hold
    // several objects parted by commas: {"name": "a"}, {"tag": "x"} gives a second object reported
    // as /objects[1].
    return {"scenes/T.json", R"({"name": "T", "objects": [)" + objects + "]}"};
}

// A correct object with a registered script, for cases whose fault lies in another object that
// refers to it. Being a std::string, it can be joined with a raw literal by +.
const std::string kOven = R"({"name": "oven", "scripts": [{"type": "LoaderFixtureScript"}]})";

// `open` repeated `n` times, `middle`, then `close` repeated `n` times.
std::string nested(const std::string& open, const std::string& middle, const std::string& close,
                   int n) {
    // For example nested("[", "1", "]", 3) gives [[[1]]], and n = 0 gives `middle` alone. As many
    // are closed as were opened, so the result is well-formed JSON as long as the pieces are, and
    // depth stays its only fault.
    std::string out;
    for (int i = 0; i < n; ++i)
        out += open;
    out += middle;
    for (int i = 0; i < n; ++i)
        out += close;
    return out;
}

// Each of 20 files includes the next twice: a million objects if followed.
// A scene of `n` plain objects side by side.
std::pair<std::string, std::string> manyObjects(int n) {
    std::string objects;
    // The comma goes in front of every object but the first. With n = 20001 the names run from o0
    // to o20000, and the last one, at index 20000, is the first beyond the limit of 20000; that is
    // the index the expected message gives.
    for (int i = 0; i < n; ++i)
        objects += (i ? ", " : "") + std::string(R"({"name": "o)") + std::to_string(i) + "\"}";
    return sceneOf(objects);
}

// The scene includes f0 and each level doubles the includes, so f20 would be reached 2^20 =
// 1048576 times. The tree is only 21 objects deep, well below the limit of 64, and 1000 includes
// come long before 20000 objects, so the include count is the limit that has to stop it.
std::vector<std::pair<std::string, std::string>> includeFanOut() {
    std::vector<std::pair<std::string, std::string>> files{sceneOf(R"({"include": "f0.json"})")};
    for (int i = 0; i < 20; ++i) {
        // Includes are named from the folder of the including file, so this is "f1.json" without
        // "scenes/", while the files written below need the full path under the data folder.
        std::string next = "f" + std::to_string(i + 1) + ".json";
        files.emplace_back("scenes/f" + std::to_string(i) + ".json",
                           R"({"name": "n", "children": [{"include": ")" + next +
                               R"("}, {"include": ")" + next + R"("}]})");
    }
    // A walk that goes down first arrives here after 21 includes, far short of 1000. Without this
    // file it would report a missing include instead of too many.
    files.emplace_back("scenes/f20.json", R"({"name": "leaf"})");
    return files;
}

// Three files, each 30 children deep, each including the next at the bottom.
std::vector<std::pair<std::string, std::string>> deepIncludeChain() {
    // d0 fills object levels 1 to 30, d1 31 to 60 and d2 61 to 90, so the limit of 64 is crossed
    // inside d2, the file the case expects to be named. Within one file 30 children make 60 levels
    // of JSON plus one at the bottom, below the 100 allowed there, so depth has to be counted
    // across includes to catch this.
    std::vector<std::pair<std::string, std::string>> files{sceneOf(R"({"include": "d0.json"})")};
    for (int i = 0; i < 3; ++i) {
        // d0 and d1 end in an include of the next file; d2, the last, ends in a plain object so
        // that the chain is complete.
        std::string bottom = i < 2 ? R"({"include": "d)" + std::to_string(i + 1) + R"(.json"})"
                                   : R"({"name": "end"})";
        files.emplace_back("scenes/d" + std::to_string(i) + ".json",
                           nested(R"({"name": "x", "children": [)", bottom, "]}", 30));
    }
    return files;
}

// Messages read file, object path, key, reason. A nameless object is shown by its place,
// /objects[1]. A key beside an include is blamed on the including file and one inside on the
// included file, though both use the object's final name, as in /pz and /renamed. Fragments
// starting with "logged: " belong to damaged pictures, which are reported and drawn as a magenta
// box.
std::vector<BadCase> badCases() {
    return {
        {"a list nested 10000 deep in a value",
         {sceneOf(R"({"name": "a", "comment": )" + nested("[", "1", "]", 10000) + "}")},
         {"scenes/T.json: nested deeper than 100 levels"}},
        {"children nested 10000 deep",
         {sceneOf(nested(R"({"name": "a", "children": [)", R"({"name": "b"})", "]}", 10000))},
         {"scenes/T.json: nested deeper than 100 levels"}},
        {"objects nested 10000 deep",
         {sceneOf(R"({"name": "a", "sprite": )" + nested(R"({"a": )", "1", "}", 10000) + "}")},
         {"scenes/T.json: nested deeper than 100 levels"}},
        {"objects nested too deep through includes",
         deepIncludeChain(),
         {"scenes/d2.json", "objects nested deeper than 64 levels"}},
        {"includes fanning out exponentially",
         includeFanOut(),
         {"key 'include': more than 1000 includes in one scene"}},
        {"a number beyond double range",
         {sceneOf(R"({"name": "a", "position": [1e309, 0]})")},
         {"scenes/T.json: malformed JSON: number overflow parsing '1e309'"}},
        {"an animator state of a millionth of a second",
         {sceneOf(R"({"name": "a", "animator": {"states": [{"name": "idle", "length": 1e-6,
                     "events": [{"time": 0, "method": "M"}]}]}})")},
         {"/a/animator: key 'states[0].length': must be at least 0.01 s, got 1e-06"}},
        {"an animator state of 1e-38 s",
         {sceneOf(R"({"name": "a", "animator": {"states": [{"name": "idle", "length": 1e-38}]}})")},
         {"key 'states[0].length': must be at least 0.01 s"}},
        {"a burst of 1e8 particles",
         {sceneOf(R"({"name": "a", "particles": {"burst": 100000000}})")},
         {"/a/particles: key 'burst': must be from 0 to 1000"}},
        {"room for 2^31-1 particles",
         {sceneOf(R"({"name": "a", "particles": {"maxParticles": 2147483647}})")},
         {"/a/particles: key 'maxParticles': must be from 1 to 1000"}},
        {"a rate of 1e30 particles a second",
         {sceneOf(R"({"name": "a", "particles": {"rate": 1e30}})")},
         {"/a/particles: key 'rate': must be from 0 to 1000, got 1e+30"}},
        {"a bar's end longer than half the bar",
         {sceneOf(R"({"name": "a", "ui": true, "fillImage": {"size": [2, 0.4], "end": 1.5}})")},
         {"/a/fillImage: key 'end': must be from 0 to 1, got 1.5"}},
        {"a huge negative scale",
         {sceneOf(R"({"name": "a", "scale": [-3.4e38, 1, 1]})")},
         {"scenes/T.json: /a: key 'scale': each part must be from -1000 to 1000"}},
        {"a sprite of 100000 x 100000",
         {sceneOf(R"({"name": "a", "sprite": {"size": [100000, 100000]}})")},
         {"/a/sprite: key 'size': 100000 x 100000 is larger than 1000 x 1000 world units"}},
        {"a picture whose own size is huge",
         {{"art/huge.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="10000000" height="10"/>)"},
          sceneOf(R"({"name": "a", "sprite": {"image": "art/huge.svg"}})")},
         {"/a/sprite: key 'image': the own size of ", "art/huge.svg, 100000 x 0.1 is larger"}},
        {"more objects than a scene may hold",
         {manyObjects(20001)},
         {"scenes/T.json: /objects[20000]: key 'name': more than 20000 objects in one scene"}},
        {"a picture cut short",
         {{"art/cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                          R"(<rect width="100" height="50" fill="#f00"/><circle cx="5)"},
          sceneOf(R"({"name": "a", "sprite": {"image": "art/cut.svg"}})")},
         {"logged: scenes/T.json: /a/sprite: key 'image': the picture ", "art/cut.svg is damaged",
          "the file ends", "(drawn as a magenta box)"}},
        {"a picture with an opacity that is no number",
         {{"art/nan.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                          R"(<rect width="100" height="50" fill-opacity="NaN"/></svg>)"},
          sceneOf(R"({"name": "a", "sprite": {"image": "art/nan.svg", "size": [1, 1]}})")},
         {"logged: scenes/T.json: /a/sprite: key 'image': the picture ", "art/nan.svg is damaged",
          "fill-opacity=\"NaN\""}},
        {"missing scene file", {}, {"scenes/Nope.json: no such scene file"}, "Nope"},
        {"scene name reaching outside scenes/", {}, {"'../T'", "plain name"}, "../T"},
        {"malformed JSON, with its line",
         {{"scenes/T.json", "{\n  \"name\": \"T\",\n  \"objects\": [\n    {\"name\": \"a\",}\n]}"}},
         {"scenes/T.json: line 4, column 18: malformed JSON", "syntax error"}},
        {"a key given twice",
         {{"scenes/T.json",
           R"({"name": "T", "objects": [{"name": "a", "tag": "x", "tag": "y"}]})"}},
         {"scenes/T.json: key 'tag' appears twice"}},
        {"scene is not an object", {{"scenes/T.json", "[]"}}, {"scenes/T.json", "got a list of 0"}},
        {"scene named unlike its file",
         {{"scenes/T.json", R"({"name": "Other", "objects": []})"}},
         {"scenes/T.json: /: key 'name'", "must be named 'T', not 'Other'"}},
        {"unknown scene key, with a hint",
         {{"scenes/T.json", R"({"name": "T", "object": []})"}},
         {"scenes/T.json: /: key 'object': unknown key (did you mean 'objects'?)"}},
        {"object without a name",
         {sceneOf(R"({"name": "a"}, {"tag": "x"})")},
         {"scenes/T.json: /objects[1]: key 'name': missing"}},
        {"unknown object key",
         {sceneOf(R"({"name": "a", "positon": [1, 2]})")},
         {"/a: key 'positon': unknown key (did you mean 'position'?)"}},
        {"unknown part key",
         {sceneOf(R"({"name": "a", "sprite": {"ordre": 1}})")},
         {"/a/sprite: key 'ordre': unknown key"}},
        {"wrong type, the whole message",
         {sceneOf(R"({"name": "bowl", "sprite": {"order": "2"}})")},
         {"scenes/T.json: /bowl/sprite: key 'order': expected an integer, got a string"}},
        {"fraction for an integer",
         {sceneOf(R"({"name": "a", "textMesh": {"order": 1.5}})")},
         {"/a/textMesh: key 'order': expected an integer, got a number with a fraction"}},
        {"deep in the tree",
         {sceneOf(R"({"name": "a", "children": [{"name": "b", "textMesh": {"size": "big"}}]})")},
         {"/a/b/textMesh: key 'size': expected a number, got a string"}},
        {"child that is not an object",
         {sceneOf(R"({"name": "a", "children": ["b"]})")},
         {"/a: key 'children[0]': expected an object, got a string"}},
        {"bad hex colour",
         {sceneOf(R"({"name": "a", "sprite": {"color": "#12345"}})")},
         {"/a/sprite: key 'color': bad colour \"#12345\""}},
        {"colour component above 1",
         {sceneOf(R"({"name": "a", "sprite": {"color": [2, 0, 0]}})")},
         {"/a/sprite: key 'color[0]': bad colour"}},
        {"short position",
         {sceneOf(R"({"name": "a", "position": [1]})")},
         {"/a: key 'position': expected [x, y] or [x, y, z], got a list of 1"}},
        {"part that is neither object nor true",
         {sceneOf(R"({"name": "a", "box2dHit": "yes"})")},
         {"/a: key 'box2dHit': expected an object of the part's keys, or true, got a string"}},
        {"missing picture",
         {sceneOf(R"({"name": "a", "sprite": {"image": "art/none.svg"}})")},
         {"/a/sprite: key 'image': no picture file 'art/none.svg'"}},
        {"picture outside the data folder",
         {sceneOf(R"({"name": "a", "sprite": {"image": "../art/box.svg"}})")},
         {"/a/sprite: key 'image'", "inside the data folder"}},
        {"picture that does not say its size",
         {{"art/plain.svg", "<svg/>"},
          sceneOf(R"({"name": "a", "fillImage": {"image": "art/plain.svg"}})")},
         {"/a/fillImage: key 'image': can't tell the size of 'art/plain.svg'"}},
        {"survivor that is not top-level",
         {sceneOf(R"({"name": "a", "children": [{"name": "b", "survives": true}]})")},
         {"/a/b: key 'survives'", "top-level"}},
        {"zoom of 0",
         {sceneOf(R"({"name": "a", "camera": {"zoom": 0}})")},
         {"/a/camera: key 'zoom': must be above 0"}},
        {"capsule along no axis",
         {sceneOf(R"({"name": "a", "capsuleHit": {"direction": "w"}})")},
         {"/a/capsuleHit: key 'direction'"}},
        {"polygon of two corners",
         {sceneOf(R"({"name": "a", "polygonHit": {"points": [[0, 0], [1, 1]]}})")},
         {"/a/polygonHit: key 'points': a polygon needs at least 3 corners"}},
        {"bad path point",
         {{"scenes/T.json", R"({"name": "T", "objects": [], "paths": {"walk": [[0, 0], [1]]}})"}},
         {"scenes/T.json: /: key 'paths.walk[1]'"}},
        {"unknown anchor",
         {sceneOf(R"({"name": "btn", "anchor": "topleft"})")},
         {"/btn: key 'anchor': expected topLeft, top, topRight", "got \"topleft\""}},
        {"margin with nothing to show",
         {{"scenes/T.json", R"({"name": "T", "objects": [], "margin": {"clip": false}})"}},
         {"scenes/T.json: /: key 'margin': give a \"color\", an \"image\" or the background"}},
        {"margin extending no object",
         {{"scenes/T.json",
           R"({"name": "T", "objects": [{"name": "bg"}], "margin": {"extend": ["wall"]}})"}},
         {"key 'margin.extend': no object named 'wall' to extend"}},
        {"margin extending an object without a picture",
         {{"scenes/T.json",
           R"({"name": "T", "objects": [{"name": "bg"}], "margin": {"extend": "bg"}})"}},
         {"key 'margin.extend': 'bg' has no picture to extend"}},
        {"misspelt margin key",
         {{"scenes/T.json", R"({"name": "T", "objects": [], "margin": {"colour": "#ffffff"}})"}},
         {"key 'margin.colour': unknown key (did you mean 'color'?)"}},
        {"transition to no state",
         {sceneOf(
             R"({"name": "a", "animator": {"states": [{"name": "idle"}], "parameters": {"p": true},
                     "transitions": [{"to": "run", "parameter": "p"}]}})")},
         {"/a/animator: key 'transitions[0].to': no state is named 'run'"}},
        {"event past the end of its state",
         {sceneOf(R"({"name": "a", "animator": {"states": [{"name": "idle", "length": 1,
                     "events": [{"time": 2, "method": "M"}]}]}})")},
         {"/a/animator: key 'states[0].events[0].time'"}},
        {"transition with no condition",
         {sceneOf(R"({"name": "a", "animator": {"states": [{"name": "idle"}],
                     "transitions": [{"to": "idle"}]}})")},
         {"/a/animator: key 'transitions[0]': a transition needs a \"parameter\" or \"atEnd\""}},
        {"track of an unknown property",
         {sceneOf(R"({"name": "a", "animator": {"states": [{"name": "idle",
                     "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]}})")},
         {"/a/animator: key 'states[0].tracks[0].property': unknown property 'colour'"}},
        {"track keys out of time order",
         {sceneOf(R"({"name": "a", "animator": {"states": [{"name": "idle",
                     "tracks": [{"property": "x", "keys": [[0.5, 1], [0.2, 0]]}]}]}})")},
         {"key 'states[0].tracks[0].keys[1][0]': keys must be in time order"}},
        {"track aimed at a missing child",
         {sceneOf(
             R"({"name": "a", "children": [{"name": "head"}], "animator": {"states": [{"name": "idle",
                     "tracks": [{"target": "head/mouth", "property": "y", "keys": [[0, 1]]}]}]}})")},
         {"/a/animator: key 'states[0].tracks[0].target': no child 'mouth' under /a/head"}},
        {"alpha track on an object without a sprite",
         {sceneOf(R"({"name": "a", "animator": {"states": [{"name": "idle",
                     "tracks": [{"property": "alpha", "keys": [[0, 1]]}]}]}})")},
         {"key 'states[0].tracks[0].target': /a has no sprite"}},
        {"unknown script type",
         {sceneOf(R"({"name": "a", "scripts": [{"type": "Nope"}]})")},
         {"/a: key 'scripts[0].type': unknown script type 'Nope'"}},
        {"unknown script field",
         {sceneOf(
             R"({"name": "a", "scripts": [{"type": "LoaderFixtureScript", "fields": {"sped": 1}}]})")},
         {"/a/LoaderFixtureScript: key 'sped': unknown key (did you mean 'speed'?)"}},
        {"fraction for an int field",
         {sceneOf(
             R"({"name": "a", "scripts": [{"type": "LoaderFixtureScript", "fields": {"count": 1.5}}]})")},
         {"/a/LoaderFixtureScript: key 'count': expected an integer"}},
        {"int field out of range",
         {sceneOf(
             R"({"name": "a", "scripts": [{"type": "LoaderFixtureScript", "fields": {"count": 3000000000}}]})")},
         {"key 'count': the integer 3000000000 is out of range"}},
        {"string for a float field",
         {sceneOf(
             R"({"name": "a", "scripts": [{"type": "LoaderFixtureScript", "fields": {"speed": "fast"}}]})")},
         {"key 'speed': expected a number, got a string"}},
        {"wrong item in a list field",
         {sceneOf(
             R"({"name": "a", "scripts": [{"type": "LoaderFixtureScript", "fields": {"labels": ["x", 1]}}]})")},
         {"/a/LoaderFixtureScript: key 'labels[1]': expected a string, got an integer"}},
        {"plain name for an object field",
         {sceneOf(
             R"({"name": "a", "scripts": [{"type": "LoaderFixtureScript", "fields": {"target": "a"}}]})")},
         {"key 'target': expected a reference {\"ref\": \"name\"}"}},
        {"reference to nothing",
         {sceneOf(R"({"name": "a", "scripts": [{"type": "LoaderFixtureScript",
                     "fields": {"helpers": [{"ref": "a"}, {"ref": "ghost"}]}}]})")},
         {"/a/LoaderFixtureScript: key 'helpers[1]': no object in the scene is named 'ghost'"}},
        {"two objects claiming one reference",
         {sceneOf(R"({"name": "p", "children": [{"name": "twin"}]},
                     {"name": "q", "active": false, "children": [{"name": "twin"}]},
                     {"name": "b", "button": {"target": {"ref": "twin"}}})")},
         {"/b/button: key 'target': 2 objects claim the reference 'twin': /p/twin and /q/twin"}},
        {"button method no target script has",
         {sceneOf(kOven + R"(, {"name": "b", "button": {"target": "oven", "method": "Bak"}})")},
         {"/b/button: key 'method': no script on /oven has the method 'Bak'",
          "its scripts: LoaderFixtureScript"}},
        {"button method without a target",
         {sceneOf(R"({"name": "b", "button": {"method": "Bake"}})")},
         {"/b/button: key 'target': missing"}},
        {"missing include",
         {sceneOf(R"({"name": "a", "children": [{"include": "nothing.json"}]})")},
         {"scenes/T.json: /a/children[0]: key 'include': no file 'nothing.json'"}},
        {"include cycle, with its chain",
         {sceneOf(R"({"include": "inc/a.json"})"),
          {"scenes/inc/a.json", R"({"name": "a", "children": [{"include": "b.json"}]})"},
          {"scenes/inc/b.json", R"({"name": "b", "children": [{"include": "a.json"}]})"}},
         {"scenes/inc/b.json: /a/b/children[0]: key 'include': include cycle: scenes/T.json -> "
          "scenes/inc/a.json -> scenes/inc/b.json -> scenes/inc/a.json"}},
        {"included file holding a list",
         {sceneOf(R"({"include": "p.json"})"), {"scenes/p.json", "[]"}},
         {"scenes/p.json", "one object"}},
        {"unknown var in an include",
         {sceneOf(R"({"include": "p.json", "vars": {"S": "x"}})"),
          {"scenes/p.json", R"({"name": "p", "sprite": {"image": "art/${SHAPE}.svg"}})"}},
         {"scenes/p.json: /p: key 'sprite.image': unknown variable ${SHAPE} (vars given: S)"}},
        {"var in a scene file",
         {sceneOf(R"({"name": "${S}"})")},
         {"scenes/T.json: /: key 'objects[0].name': unknown variable ${S} (no vars are given "
          "here)"}},
        {"vars that are not text",
         {sceneOf(R"({"include": "p.json", "vars": {"S": 1}})"),
          {"scenes/p.json", R"({"name": "p"})"}},
         {"scenes/T.json: /objects[0]: key 'vars.S': expected a string, got an integer"}},
        {"bad key beside an include belongs to the including file",
         {sceneOf(R"({"include": "p.json", "sprite": {"ordre": 1}})"),
          {"scenes/p.json", R"({"name": "pz", "sprite": {}})"}},
         {"scenes/T.json: /pz/sprite: key 'ordre': unknown key"}},
        {"bad key inside an include belongs to the included file",
         {sceneOf(R"({"include": "p.json", "name": "renamed"})"),
          {"scenes/p.json", R"({"name": "pz", "colour": "#fff"})"}},
         {"scenes/p.json: /renamed: key 'colour': unknown key"}},
    };
}

TEST(SceneLoadErrors, EachBadInputNamesFileObjectAndKey) {
    // Needed before the loop: without the type, the rows about script fields would get "unknown
    // script type" instead of their own message.
    test::registerLoaderFixtureScript();
    for (const BadCase& c : badCases()) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, so a p.json or picture from an earlier row can't stand in for
        // one that should be missing.
        ScratchData data;
        for (auto& [path, text] : c.files)
            data.write(path, text);
        if (auto error = test::loadError(data.dir(), c.scene)) {
            // EXPECT inside the loop shows every fragment that is absent, along with the full
            // message, in one run.
            for (const std::string& f : c.fragments)
                EXPECT_THAT(*error, ::testing::HasSubstr(f));
        }
    }
}

// Tries both ways of changing scene with the same broken file. loadNow() hands the error to its
// caller, while requestScene() leaves the work to the next frame, where there is no caller to
// catch it and the error goes to the log. In both, the old scene has to be still in place
// afterwards.
TEST(SceneLoadErrors, FailedLoadKeepsTheRunningScene) {
    ScratchData data;
    // The first object is fine and the second is not, so the load fails when part of the scene has
    // already been read.
    data.write("scenes/Broken.json",
               R"({"name": "Broken", "objects": [{"name": "a"}, {"nam": "b"}]})");
    // Has to exist before the frame that logs the error. Declared ahead of the engine, it is also
    // destroyed after it.
    test::LogRecorder logs;
    Engine engine(data.dir(), ScriptRegistry::shared());
    // Made by hand, since the data folder holds nothing but the broken file. The engine takes over
    // ownership.
    engine.setScene(std::make_unique<Scene>("Running", engine.clock()));
    EXPECT_THROW(engine.loadNow("Broken"), LoadError);
    EXPECT_EQ(engine.scene().name(), "Running");

    engine.requestScene("Broken");
    // An exception leaving frame() would fail the test here, so this line also checks that a bad
    // scene file does not end the main loop.
    engine.frame(1.0f / 60);
    EXPECT_EQ(engine.scene().name(), "Running");
    EXPECT_TRUE(logs.has("scenes/Broken.json: /objects[1]: key 'nam'"));
}

// Only regular files are read: a named pipe would block start-up for ever.
TEST(SceneLoadErrors, SceneOrIncludeThatIsNoRegularFileIsRefusedAtOnce) {
    struct Case {
        const char* what;
        const char* special; // made a pipe or a folder
        bool folder;
        // Begins with the refused file itself, so an included pipe or folder is reported under its
        // own name and not under the scene's.
        std::string message;
    };
    const Case cases[] = {
        {"scene file that is a named pipe", "scenes/T.json", false,
         "scenes/T.json: is not a regular file"},
        {"scene file that is a folder", "scenes/T.json", true, "scenes/T.json: is a folder"},
        {"included file that is a named pipe", "scenes/p.json", false,
         "scenes/p.json: is not a regular file"},
        {"included file that is a folder", "scenes/p.json", true, "scenes/p.json: is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchData data;
        // Compared as std::string because == on two C strings compares addresses. When the scene
        // file is the special one, nothing may be written there first: mkfifo fails if the path
        // already exists.
        if (std::string(c.special) != "scenes/T.json")
            data.write("scenes/T.json", R"({"name": "T", "objects": [{"include": "p.json"}]})");
        std::filesystem::path special = std::filesystem::path(data.dir()) / c.special;
        // mkfifo does not create missing folders, and in the scene file cases nothing has been
        // written yet that would have made scenes/. Where the folder is already there this does
        // nothing.
        std::filesystem::create_directories(special.parent_path());
        if (c.folder)
            std::filesystem::create_directories(special);
        else
            ASSERT_EQ(::mkfifo(special.c_str(), 0600), 0);
        // Nothing opens the pipe for writing, so a loader that simply opened it would make this
        // test hang instead of fail.
        if (auto error = test::loadError(data.dir(), "T")) {
            EXPECT_THAT(*error, ::testing::HasSubstr(c.message));
        }
    }
}

TEST(SceneLoadErrors, SceneNamesStayInsideTheScenesFolder) {
    ScratchData data;
    data.write("scenes/Real.json", R"({"name": "Real", "objects": []})");
    // A real, well-formed scene just outside scenes/. It has to exist, or the last check would
    // pass merely because the file is missing.
    data.write("Outside.json", R"({"name": "Outside", "objects": []})");
    SceneLoader loader(data.dir(), ScriptRegistry::shared());
    EXPECT_TRUE(loader.exists("Real"));
    EXPECT_FALSE(loader.exists("Missing"));
    // Pasted into a path, this name would give scenes/../Outside.json, which is the file written
    // above. The answer must therefore come from refusing the name, not from looking on disk.
    EXPECT_FALSE(loader.exists("../Outside"));
}

} // namespace
} // namespace pk
