// Sections: Pointer commands; Time, checks and blocks; Touches off the screen and at random; The
// game's hooks, dumps and scenes

#include "HarnessFixture.h"

#include "engine/tween/TweenRunner.h"

#include <nlohmann/json.hpp>

namespace pk::harness::test {
namespace {

using HarnessRunner = HarnessFixture;

// The finger must land on the object whatever the camera does, and interface
// elements must be aimed at in design coordinates, never through the camera.
// --- Pointer commands ---

TEST_F(HarnessRunner, PressReachesWorldAndInterfaceButtonsUnderAnyCamera) {
    struct Case {
        const char* what;
        Vec2 cameraAt;
        float zoom;
        Vec2 objectAt;
        bool ui;
    };
    const Case cases[] = {
        {"world, default view", {0, 0}, 1, {2, 1}, false},
        {"world, moved camera", {4, -2}, 1, {5, -1.5f}, false},
        {"world, zoomed camera", {1, 0.5f}, 2, {3.5f, 2}, false},
        {"interface, moved and zoomed camera", {3, 2}, 1.5f, {-5, -3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.setScene(std::make_unique<Scene>("Harness", engine.clock()));
        camera(c.cameraAt, c.zoom);
        SceneObject& b = object("target", c.objectAt, {0.5f, 0.5f});
        b.ui = c.ui;
        Tally& tally = button(b);
        // A decoy where the wrong mapping would put the finger: world points
        // taken as design points, or interface points sent through the camera.
        Vec2 wrong = c.ui ? c.objectAt : c.cameraAt + c.objectAt * (1 / c.zoom);
        Tally* decoy =
            wrong == c.objectAt && !c.ui ? nullptr : &button(object("decoy", wrong, {0.5f, 0.5f}));
        RunResult r = run("frames 1\npress target");
        EXPECT_EQ(r.failed, 0) << r.out;
        EXPECT_EQ(tally.count, 1);
        if (decoy) {
            EXPECT_EQ(decoy->count, 0);
        }
    }
}

// The harness aims through the same camera mapping the pointer turns back: the
// point it aims at is the world point the handler is handed, for an object's
// centre and for a bare world point, under a moved and zoomed camera.
TEST_F(HarnessRunner, TheAimAndThePointerAgreeOnTheWorldPoint) {
    camera({-15, 2}, 2.5f);
    SceneObject& pan = object("pan", {-14.2f, 2.6f}, {2, 2});
    Tally& tally = button(pan);
    RunResult r = run("frames 1\ndown pan\nup\ndown -13.5 1.7\nup");
    EXPECT_EQ(r.failed, 0) << r.out;
    ASSERT_EQ(tally.pressed.size(), 2u);
    const CameraView view = engine.camera();
    const Vec2 aimed[] = {{-14.2f, 2.6f}, {-13.5f, 1.7f}}; // the centre, the bare point
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const PointerEvent& e = tally.pressed[i];
        EXPECT_NEAR(e.world.x, aimed[i].x, 1e-4);
        EXPECT_NEAR(e.world.y, aimed[i].y, 1e-4);
        Vec2 px = view.worldToScreen(aimed[i]);
        EXPECT_NEAR(e.screen.x, px.x, 1e-3);
        EXPECT_NEAR(e.screen.y, px.y, 1e-3);
    }
}

// Like a finger, a press reaches whatever is on top where it lands, and a
// disabled button takes the press without calling its method.
TEST_F(HarnessRunner, PressActsLikeAFingerOnHiddenCoveredAndDisabledButtons) {
    SceneObject& hidden = object("hidden", {-3, 0});
    hidden.sprite->visible = false;
    Tally& hiddenTally = button(hidden);
    SceneObject& off = object("off", {0, 0});
    Tally& offTally = button(off, false);
    Tally& under = button(object("under", {3, 0}));
    SceneObject& lid = object("lid", {3, 0}, {2, 2});
    lid.sprite->order = 5;
    Tally& lidTally = button(lid);

    RunResult r = run("frames 1\npress hidden\npress off\npress under");
    EXPECT_EQ(r.failed, 0) << r.out;
    EXPECT_EQ(hiddenTally.count, 1);
    EXPECT_EQ(offTally.count, 0);
    EXPECT_EQ(offTally.downs, 1);
    EXPECT_EQ(under.count, 0);
    EXPECT_EQ(lidTally.count, 1);
}

TEST_F(HarnessRunner, AlternativesUseTheFirstActiveTouchableName) {
    SceneObject& cat = object("catPrompt", {-2, 0});
    Tally& catTally = button(cat);
    cat.setActive(false);
    object("dogPrompt", {0, 0}, {1, 1}, false); // active, but nothing to touch
    Tally& raccoon = button(object("raccoonPrompt", {2, 0}));

    RunResult r = run("frames 1\npress catPrompt|dogPrompt|raccoonPrompt\n"
                      "press ghost|nobody\n");
    EXPECT_EQ(catTally.count, 0);
    EXPECT_EQ(raccoon.count, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_NE(r.out.find("line 3: press ghost|nobody: no active object named 'ghost' or 'nobody'"),
              std::string::npos)
        << r.out;
}

TEST_F(HarnessRunner, DragCarriesAnObjectOntoTheTargetsCentreUnderAZoomedCamera) {
    camera({1, 1}, 1.6f);
    SceneObject& piece = object("piece", {-2, 0}, {0.5f, 0.5f});
    add<Follow>(piece, "Follow");
    SceneObject& plate = object("plate", {2.5f, -0.5f}, {2, 1}, false);
    plate.sprite->pivot = {0, 0}; // the picture's centre is not the object's position

    RunResult r = run("frames 1\ndrag piece plate 0.25\nexpect pos piece 3.5 0 0 0.001");
    EXPECT_EQ(r.failed, 0) << r.out;
    EXPECT_EQ(r.passed, 1);
}

TEST_F(HarnessRunner, DragFollowsItsTargetOnScreenWhileTheCameraMoves) {
    // A finger keeps its eye on the target: the camera travels during the glide,
    // so where the plate was on screen at the press is no longer where it is.
    SceneObject& cam = camera({0, 0}, 1);
    SceneObject& piece = object("piece", {-2, 0}, {0.5f, 0.5f});
    add<Follow>(piece, "Follow");
    object("plate", {2, 1}, {1, 1}, false);
    scene().tweens().request(
        cam, TweenKind::Move,
        {.x = 3.0f, .y = -1.0f, .local = true, .time = 0.5f, .ease = Ease::Linear});

    RunResult r = run("frames 1\ndrag piece plate 0.5\nexpect pos piece 2 1 0 0.001");
    EXPECT_EQ(r.failed, 0) << r.out;
}

TEST_F(HarnessRunner, RubWandersAcrossTheTargetAndStaysInsideIt) {
    SceneObject& sponge = object("sponge", {-3, 0}, {0.4f, 0.4f});
    Follow& follow = add<Follow>(sponge, "Follow");
    object("plate", {2, 1}, {2, 1}, false);

    RunResult r = run("frames 1\nrub sponge plate 2\n");
    EXPECT_EQ(r.failed, 0) << r.out;
    // Down, the move onto the plate, then two seconds of wandering at 60 fps.
    ASSERT_GE(follow.trail.size(), 120u);
    float minX = 99, maxX = -99, minY = 99, maxY = -99;
    for (std::size_t i = 2; i < follow.trail.size(); ++i) {
        Vec2 p = follow.trail[i];
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Inside 80% of the plate (x 1..3, y 0.5..1.5), and over most of it.
    EXPECT_GE(minX, 1.2f - 1e-3f);
    EXPECT_LE(maxX, 2.8f + 1e-3f);
    EXPECT_GE(minY, 0.6f - 1e-3f);
    EXPECT_LE(maxY, 1.4f + 1e-3f);
    EXPECT_GT(maxX - minX, 1.4f);
    EXPECT_GT(maxY - minY, 0.7f);
}

// --- Time, checks and blocks ---

TEST_F(HarnessRunner, WaitsRunWholeFramesAtTheFixedFrameTime) {
    struct Case {
        const char* script;
        std::uint64_t frames;
    };
    const Case cases[] = {
        {"wait 0.5", 30},
        {"wait 0", 0},
        {"wait 0.001", 1},
        // The frames shown by then: 31 by 0.52 s; waits in a row count on from
        // where the last one aimed, not from the frame it ended on.
        {"wait 0.52", 31},
        {"wait 0.51\nwait 0.01", 31},
        {"wait 0.45\nwait 0.1", 33},
        {"frames 7", 7},
        {"frames 1\ndown 0 0\nup", 3},
        {"frames 1\ndown 0 0\nglide 1 1 0.5\nup", 33},
        // A scene is shown (one frame) before the finger can touch it.
        {"down 0 0", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::uint64_t before = engine.clock().frame();
        run(c.script);
        EXPECT_EQ(engine.clock().frame() - before, c.frames);
    }
}

TEST_F(HarnessRunner, UntilPassesAsSoonAsItHoldsAndReportsWhatItSawOnTimeout) {
    SceneObject& door = object("door", {0, 0});
    door.setActive(false);
    // The door opens by itself after 0.5 s of game time.
    struct Opener : Script {
        SceneObject* door = nullptr;
        void update() override {
            if (time() >= 0.5) door->setActive(true);
        }
    };
    Opener& opener = object("opener", {5, 5}).add<Opener>();
    opener.door = &door;

    RunResult early = run("until active door 0.25");
    EXPECT_EQ(early.failed, 1);
    EXPECT_NE(early.out.find("line 1: until active door 0.25: not within 0.25 s; saw no active "
                             "object named 'door'"),
              std::string::npos)
        << early.out;
    RunResult later = run("until active door 1\nexpect active door");
    EXPECT_EQ(later.failed, 0) << later.out;
    EXPECT_EQ(later.passed, 2);
    EXPECT_LT(engine.clock().now(), 0.55); // it stopped at the frame the door opened
}

TEST_F(HarnessRunner, IfRunsOneBranchAndFailedChecksDoNotStopTheRun) {
    object("oven", {0, 0});
    RunResult r = run("if active oven\n"
                      "  expect active nothing\n"
                      "  set timescale 2\n"
                      "else\n"
                      "  set timescale 3\n"
                      "end\n"
                      "expect timescale 2\n");
    EXPECT_EQ(r.passed, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_NE(r.out.find("line 2: expect active nothing: saw no active object named 'nothing'"),
              std::string::npos)
        << r.out;
}

TEST_F(HarnessRunner, RepeatRunsItsBlockAndCallRunsTheProcedure) {
    Tally& oven = button(object("oven", {0, 0}));
    Tally& bell = button(object("bell", {3, 0}));
    RunResult r = run("def ring\n"
                      "  press bell\n"
                      "  expect active nothing\n"
                      "end\n"
                      "repeat 3\n"
                      "  press oven\n"
                      "  call ring\n"
                      "end\n"
                      "repeat 0\n"
                      "  press oven\n"
                      "end\n");
    EXPECT_EQ(oven.count, 3);
    EXPECT_EQ(bell.count, 3);
    EXPECT_EQ(r.failed, 3);
    // A failure inside a procedure names its own line.
    EXPECT_NE(r.out.find("line 3: expect active nothing"), std::string::npos) << r.out;
}

// A finger cannot touch what has left the view: press, down, drag and rub
// refuse an object whose aim point is off the screen, naming where it is.
// --- Touches off the screen and at random ---

TEST_F(HarnessRunner, PointerCommandsRefuseAnObjectOffTheScreen) {
    Tally& gone = button(object("gone", {9, 0})); // the view is 12.8 wide around 0
    object("plate", {0, 0});
    SceneObject& shown = object("shown", {-2, 0});
    Tally& shownTally = button(shown);
    for (const char* line :
         {"press gone", "down gone", "drag gone plate", "drag shown gone", "rub gone plate 0.1"}) {
        SCOPED_TRACE(line);
        RunResult r = run(std::string("up\n") + line + "\nup");
        EXPECT_EQ(r.failed, 1) << r.out;
        EXPECT_NE(r.out.find("line 2: " + std::string(line) + ": 'gone' is off the screen"),
                  std::string::npos)
            << r.out;
    }
    EXPECT_EQ(gone.count, 0);
    EXPECT_GE(shownTally.downs, 1); // the drag from the shown one went down
    // Moving the finger there is still allowed: a finger may slide off the edge.
    EXPECT_EQ(run("down shown\nglide gone 0.1\nup").failed, 0);
}

// The monkey touches the screen at random, the same way for the same seed, and
// then checks that something is left to do.
TEST_F(HarnessRunner, MonkeyTouchesAtRandomRepeatablyAndChecksSomethingIsLeftToDo) {
    Tally& big = button(object("big", {0, 0}, {12.8f, 7.2f}));
    RunResult first = run("monkey 40 7");
    const int firstCount = big.count;
    EXPECT_EQ(first.passed, 1) << first.out;
    EXPECT_EQ(first.failed, 0) << first.out;
    EXPECT_NE(first.out.find("line 1: monkey -> 40 events ("), std::string::npos) << first.out;
    EXPECT_GT(firstCount, 0);
    RunResult again = run("monkey 40 7");
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(big.count, 2 * firstCount);

    // With nothing left to touch the monkey reports the run as stuck.
    big.count = 0;
    scene().find("big").button->enabled = false;
    RunResult stuck = run("monkey 3 1");
    EXPECT_EQ(stuck.failed, 1);
    EXPECT_NE(stuck.out.find("stuck: nothing to do within 15 s"), std::string::npos) << stuck.out;
}

// --- The game's hooks, dumps and scenes ---

TEST_F(HarnessRunner, GameHookCommandsFailCleanlyWithoutHooksAndUseThemWhenSet) {
    RunResult without = run("set field coins 3\nutil moveWithTime flour 1\nexpect field coins = 3\n"
                            "screenshot shot.png\n");
    EXPECT_EQ(without.failed, 4);
    EXPECT_NE(without.out.find("line 1: set field coins 3: no game hooks"), std::string::npos);
    EXPECT_NE(without.out.find("line 3: expect field coins = 3: saw no game hooks"),
              std::string::npos);
    EXPECT_NE(without.out.find("line 4: screenshot shot.png: screenshots need the renderer"),
              std::string::npos)
        << without.out;

    std::map<std::string, std::string> fields{{"coins", "0"}, {"animal", "cat"}};
    hooks.getField = [&](const std::string& n) -> std::optional<std::string> {
        auto it = fields.find(n);
        if (it == fields.end()) return std::nullopt;
        return it->second;
    };
    hooks.setField = [&](const std::string& n, const std::string& v) {
        if (!fields.count(n)) throw std::invalid_argument("no field named '" + n + "'");
        fields[n] = v;
    };
    std::vector<std::string> calls;
    hooks.util = [&](const std::string& op,
                     const std::vector<std::string>& args) -> std::optional<std::string> {
        if (op == "boom") throw std::runtime_error("no active object named 'flour'");
        calls.push_back(op + ":" + args.at(0));
        return op == "getX" ? std::optional<std::string>("1.5") : std::nullopt;
    };
    RunResult with = run("set field coins 3.000\n"
                         "expect field coins = 3\n"
                         "expect field coins > 2.5\n"
                         "expect field animal = cat\n"
                         "expect field animal > cat\n"
                         "set field hat 1\n"
                         "util moveWithTime flour\n"
                         "util getX flour\n"
                         "util boom flour\n");
    EXPECT_EQ(with.passed, 3);
    EXPECT_EQ(with.failed, 3) << with.out;
    EXPECT_NE(with.out.find("line 5: expect field animal > cat: saw field animal = cat (not "
                            "numbers"),
              std::string::npos);
    EXPECT_NE(with.out.find("line 6: set field hat 1: no field named 'hat'"), std::string::npos);
    EXPECT_NE(with.out.find("line 8: getX -> 1.5"), std::string::npos);
    EXPECT_NE(with.out.find("line 9: util boom flour: no active object named 'flour'"),
              std::string::npos)
        << with.out;
    EXPECT_EQ(calls, (std::vector<std::string>{"moveWithTime:flour", "getX:flour"}));
}

TEST_F(HarnessRunner, DumpWritesOneJsonLineOfTheRunsState) {
    SceneObject& cheese = object("cheese", {0, 0});
    add<DragMarker>(cheese, "mopcDrag");
    button(object("go", {2, 0}));
    button(object("stop", {-2, 0}), false);
    hooks.allFields = [] {
        return std::vector<std::pair<std::string, std::string>>{{"level", "2"}};
    };
    RunResult r = run("set store coins 4\nset timescale 0.5\nframes 2\ndump");
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    auto d = nlohmann::json::parse(r.out);
    EXPECT_EQ(d["scene"], "Harness");
    EXPECT_EQ(d["timeScale"], 0.5);
    EXPECT_NEAR(d["time"].get<double>(), 2.0 / 60 * 0.5, 1e-6);
    EXPECT_EQ(d["offered"], nlohmann::json::array({"cheese"}));
    EXPECT_EQ(d["buttons"], nlohmann::json::array({"go"}));
    EXPECT_EQ(d["fields"]["level"], "2");
    EXPECT_EQ(d["store"]["coins"], 4);
    EXPECT_EQ(d["errors"], 0);
}

TEST_F(HarnessRunner, ASceneThatDoesNotLoadIsAFailedCheckAndTheRunGoesOn) {
    RunResult r = run("scene NoSuchScene\nexpect scene Harness\n");
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.passed, 1);
    EXPECT_NE(r.out.find("line 1: scene NoSuchScene: cannot load scene 'NoSuchScene'"),
              std::string::npos)
        << r.out;
}

} // namespace
} // namespace pk::harness::test
