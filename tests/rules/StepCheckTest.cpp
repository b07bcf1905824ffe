// The start-up step check: every step a drop rule, a call by name or a scene
// file names must be a method of a registered script, or the start stops with
// a line naming the rule or the file and key.

#include "rules/StepCheck.h"
#include "app/GameRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/ScriptRegistry.h"

#include "DataIndexFile.h"
#include "Shell.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pk {
namespace {

namespace fs = std::filesystem;

const std::string kSource = PK_SOURCE_DIR;

std::string lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems)
        out += p + "\n";
    return out;
}

class StepCheck : public ::testing::Test {
protected:
    StepCheck() { registerGameScripts(registry); }
    ScriptRegistry& registry = ScriptRegistry::shared();
};

// What the app checks at start on the real data: no line at all.
TEST_F(StepCheck, TheGamesOwnTablesAndScenesResolve) {
    SceneLoader loader(kSource + "/data", registry);
    EXPECT_EQ(lines(checkStepNames(registry, loader)), "");
}

std::vector<std::string> realScenes() {
    ScriptRegistry none;
    return sceneNames(SceneLoader(kSource + "/data", none));
}

TEST(StepCheckScenes, TheCheckSeesEveryRealScene) {
    std::vector<std::string> names = realScenes();
    for (const char* scene : {"MainMenu", "MapScene", "CreatingElements", "ServingScene"})
        EXPECT_NE(std::ranges::find(names, scene), names.end()) << scene;
}

// Each real scene on its own: it loads, and every button and animation event
// in it resolves to a script of its object.
class RealScene : public StepCheck, public ::testing::WithParamInterface<std::string> {};

TEST_P(RealScene, LoadsWithEveryButtonAndEventResolved) {
    SceneLoader loader(kSource + "/data", registry);
    EXPECT_EQ(lines(sceneProblems(loader, GetParam())), "");
}

INSTANTIATE_TEST_SUITE_P(EveryRealScene, RealScene, ::testing::ValuesIn(realScenes()),
                         [](const auto& scene) { return scene.param; });

// A misspelt row names its rule, its object and the step.
TEST_F(StepCheck, AMisspeltDropRuleStepNamesItsRuleAndObject) {
    struct Case {
        int rule;
        std::string_view object, step, holder;
        std::string expected;
    };
    const std::vector<Case> cases{
        {3, "doughBowl", "PouringDuogh", "CreatingElements",
         "drop rule 3: doughBowl: step 'PouringDuogh' is no method of CreatingElements"},
        {7, "knife", "TomatoCuttin", "CreatingElements",
         "drop rule 7: knife: step 'TomatoCuttin' is no method of CreatingElements"},
        {16, "heartPizza", "TakeToMouth", "PreppingPizzas",
         "drop rule 16: heartPizza: no script type 'PreppingPizzas' is registered"},
    };
    for (const Case& c : cases) {
        std::vector<DropRule> rules = dropRules();
        DropRule& row = rules[static_cast<std::size_t>(c.rule - 1)];
        ASSERT_EQ(row.number, c.rule);
        row.stepsOn = c.holder;
        for (DropStep& s : row.steps)
            if (s.object == c.object) s.method = c.step;
        std::vector<std::string> problems = dropRuleProblems(rules, registry);
        // A wrong holder fails every step of the row; the case's object is one of them.
        ASSERT_FALSE(problems.empty()) << c.expected;
        EXPECT_NE(lines(problems).find(c.expected + "\n"), std::string::npos) << lines(problems);
    }
}

TEST_F(StepCheck, EveryStepTheRealDropRulesNameIsAMethodOfItsHolder) {
    EXPECT_EQ(lines(dropRuleProblems(dropRules(), registry)), "");
}

TEST_F(StepCheck, AMisspeltCallByNameNamesItsHolderAndType) {
    const ScriptCall calls[] = {kStopBaking,
                                {"ServingScene", "ServingScript", "PlayEatinAnimation"}};
    EXPECT_EQ(lines(scriptCallProblems(calls, registry)),
              "call on ServingScene: step 'PlayEatinAnimation' is no method of ServingScript\n");
}

// A data folder in a scratch place: the real art, includes and settings, and the
// scene files a test gives.
class ScratchGameData {
public:
    ScratchGameData() {
        std::string pattern = (fs::temp_directory_path() / "pk-steps-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        m_dir = pattern;
        fs::create_directories(m_dir / "scenes");
        fs::create_directory_symlink(kSource + "/data/art", m_dir / "art");
        fs::create_directory_symlink(kSource + "/data/scenes/includes", m_dir / "scenes/includes");
        fs::create_symlink(kSource + "/data/settings.json", m_dir / "settings.json");
    }
    ~ScratchGameData() {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    ScratchGameData(const ScratchGameData&) = delete;
    ScratchGameData& operator=(const ScratchGameData&) = delete;

    std::string dir() const { return m_dir.string(); }
    void copyScene(const std::string& from) const {
        fs::copy_file(from, m_dir / "scenes" / fs::path(from).filename());
        test::writeDataIndex(m_dir);
    }
    void writeScene(const std::string& name, const std::string& text) const {
        std::ofstream(m_dir / "scenes" / (name + ".json")) << text;
        test::writeDataIndex(m_dir);
    }

private:
    fs::path m_dir;
};

const std::string kMisspeltMenu = kSource + "/tests/data/misspelt/MainMenu.json";

std::string misspeltMenuLine(const std::string& dataDir) {
    return dataDir +
           "/scenes/MainMenu.json: /playBtn/button: key 'method': no script on /MainMenu has "
           "the method 'PlayFuntion' (its scripts: MainMenu)";
}

TEST_F(StepCheck, AMisspeltButtonStepInACopyOfASceneNamesTheFileObjectAndKey) {
    ScratchGameData data;
    data.copyScene(kSource + "/data/scenes/Splash.json");
    data.copyScene(kMisspeltMenu);
    SceneLoader loader(data.dir(), registry);
    EXPECT_EQ(lines(sceneProblems(loader)), misspeltMenuLine(data.dir()) + "\n");
}

struct EventProbe : Script {
    void Blink() {}
};

// The scenes to check are those the folder's index names: without one the check
// cannot know them, and says so rather than passing on nothing checked.
TEST_F(StepCheck, ADataFolderWithoutAnIndexStopsTheCheckWithALineNamingIt) {
    ScratchGameData data;
    data.copyScene(kSource + "/data/scenes/Splash.json");
    fs::remove(fs::path(data.dir()) / "index.json");
    SceneLoader loader(data.dir(), registry);
    const std::string problems = lines(sceneProblems(loader));
    EXPECT_TRUE(problems.starts_with(data.dir() + "/index.json: cannot be read")) << problems;
}

TEST_F(StepCheck, AnAnimationEventNoScriptOfItsObjectHasNamesTheFileObjectAndKey) {
    registry.add<EventProbe>("StepCheckEventProbe").method("Blink", &EventProbe::Blink);
    ScratchGameData data;
    data.writeScene("Blinking", R"({"name": "Blinking", "objects": [
        {"name": "eye", "scripts": [{"type": "StepCheckEventProbe"}],
         "animator": {"states": [
             {"name": "open", "length": 1, "events": [{"time": 0.5, "method": "Blink"}]},
             {"name": "shut", "length": 1, "events": [{"time": 0.1, "method": "Blink"},
                                                      {"time": 0.5, "method": "Blnik"}]}]}}]})");
    SceneLoader loader(data.dir(), registry);
    EXPECT_EQ(lines(sceneProblems(loader)),
              data.dir() +
                  "/scenes/Blinking.json: /eye/animator: key 'states[1].events[1].method': no "
                  "script on /eye has the method 'Blnik'\n");
}

using test::Exit;
using test::shell;

// The real binary, in the window and under the harness: nothing runs, exit 2.
TEST_F(StepCheck, AMisspeltStepStopsTheStartOfTheAppAndOfTheHarness) {
    ScratchGameData data;
    data.copyScene(kSource + "/data/scenes/Splash.json");
    data.copyScene(kMisspeltMenu);
    const std::vector<std::string> modes{"--headless --script -",
                                         "--store '" + data.dir() + "/p.db'"};
    for (const std::string& mode : modes) {
        Exit e = shell("cd '" + kSource + "' && echo 'frames 1' | SDL_VIDEODRIVER=dummy " +
                       "SDL_AUDIODRIVER=dummy '" + PK_GAME_BINARY + "' --data '" + data.dir() +
                       "' " + mode + " 2>&1");
        EXPECT_EQ(e.status, 2) << mode << "\n" << e.output;
        EXPECT_EQ(e.output, "pizza-kitchen: " + misspeltMenuLine(data.dir()) + "\n") << mode;
    }
}

// A window's start keeps the check's pass beside the saved progress; a scene
// file changed since then is checked again, so a misspelt step still stops it.
TEST_F(StepCheck, AStepMisspeltAfterAPassingStartStopsTheNextStart) {
    ScratchGameData data;
    data.copyScene(kSource + "/data/scenes/Splash.json");
    data.copyScene(kSource + "/data/scenes/MainMenu.json");
    const fs::path store = fs::path(data.dir() + "-store");
    auto start = [&] {
        return shell("cd '" + kSource + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                     PK_GAME_BINARY + "' --data '" + data.dir() + "' --store '" +
                     (store / "p.db").string() + "' 2>&1");
    };
    Exit passed = start();
    EXPECT_EQ(passed.status, 1) << "checked, then no display\n" << passed.output;
    EXPECT_TRUE(fs::exists(store / "checked"));
    EXPECT_EQ(start().status, 1) << "the kept pass: no display again";
    fs::remove(data.dir() + "/scenes/MainMenu.json");
    data.copyScene(kMisspeltMenu);
    Exit stopped = start();
    EXPECT_EQ(stopped.status, 2) << stopped.output;
    EXPECT_EQ(stopped.output, "pizza-kitchen: " + misspeltMenuLine(data.dir()) + "\n");
    EXPECT_FALSE(fs::exists(store / "checked"));
    std::error_code ec;
    fs::remove_all(store, ec);
}

} // namespace
} // namespace pk
