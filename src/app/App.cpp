#include "app/App.h"

#include "app/CheckVerdict.h"
#include "app/FontCheck.h"
#include "app/FrameLog.h"
#include "app/GameHooks.h"
#include "app/GameRegistry.h"
#include "app/Harness.h"
#include "app/HarnessHooks.h"
#include "app/Options.h"
#include "app/Screenshots.h"
#include "app/Services.h"
#include "app/SettingKeys.h"
#include "app/StartupLaunch.h"
#include "app/Window.h"
#include "core/Utilities.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/store/ProgressStore.h"
#include "input/IdleHint.h"
#include "rules/StepCheck.h"

#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <optional>

namespace pk {
namespace {

// The app's first scene; until the game's own scenes exist, the example scene.
std::string firstScene(const Options& o, const SceneLoader& loader) {
    if (!o.startScene.empty()) return o.startScene;
    return loader.exists("Splash") ? "Splash" : "Example";
}

// What the start-up worker found and opened.
struct Checked {
    std::vector<std::string> problems;
    std::unique_ptr<ProgressStore> store;
};

} // namespace

int runApp(int argc, char** argv, void (*extraScripts)(ScriptRegistry&)) {
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "pizza-kitchen: " << e.what() << "\n" << usage();
        return 2;
    }
    if (options.help) {
        std::cout << usage();
        return 0;
    }

    std::unique_ptr<Settings> settings;
    try {
        settings = std::make_unique<Settings>(
            Settings::load(options.dataDir + "/settings.json", options.settingsPath));
        refuseUnknownSettings(*settings);
        Services::validate(*settings);
        pictureCacheBytes(*settings);
        (void)fitSetting(*settings);
        (void)idleHintSeconds(*settings);
        (void)checkedFont(*settings, options.dataDir);
    } catch (const std::exception& e) {
        std::cerr << "pizza-kitchen: " << e.what() << "\n";
        return 2;
    }
    if (options.seed) Random::shared().seed(*options.seed);

    ScriptRegistry& registry = ScriptRegistry::shared();
    registerGameScripts(registry);
    if (extraScripts) extraScripts(registry);
    Engine engine(options.dataDir, registry);
    engine.setSettings(settings.get());
    engine.viewport().fit = fitSetting(*settings);
    // Every step a table or scene file names must exist before a child plays.
    // Loading every scene file to see takes a while: in a window it goes on,
    // with opening the store once it has passed, while SDL starts, and its
    // verdict comes before anything is shown. The harness opens its own store.
    bool openStore = !options.headless;
    std::string storePath;
    if (openStore)
        storePath = options.storePath.empty() ? ProgressStore::defaultPath() : options.storePath;
    // A window's start keeps the check's pass beside the saved progress; the
    // harness, which tests are run through, always checks.
    std::future<Checked> checked = std::async(kStartupLaunch, [&registry, &loader = engine.loader(),
                                                               openStore, storePath] {
        Checked c;
        std::optional<CheckVerdict> verdict;
        if (openStore)
            verdict.emplace((std::filesystem::path(storePath).parent_path() / "checked").string(),
                            loader.dataDir(), CheckVerdict::runningProgram());
        if (!verdict || !verdict->passedBefore()) {
            c.problems = checkStepNames(registry, loader);
            if (verdict && c.problems.empty()) verdict->remember();
            if (verdict && !c.problems.empty()) verdict->forget();
        }
        if (c.problems.empty() && openStore)
            c.store = std::make_unique<ProgressStore>(ProgressStore::open(storePath));
        return c;
    });
    auto checksPass = [&checked, &engine] {
        if (!checked.valid()) return true; // asked before: it passed then
        Checked c = checked.get();
        for (const std::string& p : c.problems)
            std::cerr << "pizza-kitchen: " << p << "\n";
        if (c.store) engine.setStore(std::move(c.store));
        return c.problems.empty();
    };
    // The game's one door to scene objects acts on this engine's scene in play.
    Utilities::Attachment facade(engine);

    if (options.headless) {
        if (!checksPass()) return 2;
        // The harness opens its own store: a fresh temporary one unless --store is given.
        // Analytics lines then go to the log only.
        Services services(engine, *settings, "");
        setUrlOpeningEnabled(false);
        installGameHooks(harnessHooks());
        engine.viewport().width = options.width;
        engine.viewport().height = options.height;
        HeadlessScreenshots screenshots(engine, renderOptionsFor(*settings, options.dataDir));
        std::optional<HeadlessFrameLog> frameLog;
        try {
            if (!options.frameLogPath.empty() || options.harnessWindow)
                frameLog.emplace(engine, renderOptionsFor(*settings, options.dataDir),
                                 options.frameLogPath, options.harnessWindow);
        } catch (const std::exception& e) {
            std::cerr << "pizza-kitchen: " << e.what() << "\n";
            return 2;
        }
        return runHarness(engine, options, *settings, firstScene(options, engine.loader()));
    }

    std::filesystem::path folder = std::filesystem::path(storePath).parent_path();
    Services services(engine, *settings, (folder / "analytics.jsonl").string());
    return runWindow(engine, options, *settings, firstScene(options, engine.loader()), storePath,
                     checksPass);
}

} // namespace pk
