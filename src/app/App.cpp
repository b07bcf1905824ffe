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
#include "app/TextCheck.h"
#include "app/Window.h"
#include "core/Language.h"
#include "core/SoundKinds.h"
#include "core/Utilities.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/render/FontStack.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/store/ProgressStore.h"
#include "input/IdleHint.h"
#include "rules/StepCheck.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <mutex>
#include <optional>
#include <tuple>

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
    std::vector<TextBox> boxes; // measured on the main thread: the text library is not shared
    std::unique_ptr<ProgressStore> store;
};

// Every boxed text in every language, measured with the fonts that will draw it.
std::vector<std::string> textsThatDoNotFit(const TextTables& texts, std::vector<TextBox> boxes,
                                           const std::string& font) {
    if (boxes.empty()) return {};
    // Found by several workers at once: in a fixed order, so messages are too.
    std::ranges::sort(boxes, [](const TextBox& a, const TextBox& b) {
        return std::tie(a.where, a.key) < std::tie(b.where, b.key);
    });
    if (TTF_Init() != 0) return {std::string("cannot start the text library: ") + TTF_GetError()};
    std::vector<std::string> fonts{font};
    for (std::string& f : fallbackFonts())
        if (f != font) fonts.push_back(std::move(f));
    std::vector<std::string> problems = textFitProblems(texts, boxes, fonts);
    TTF_Quit();
    return problems;
}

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
    TextTables texts;
    std::string font;
    try {
        settings = std::make_unique<Settings>(
            Settings::load(options.dataDir + "/settings.json", options.settingsPath));
        refuseUnknownSettings(*settings);
        Services::validate(*settings);
        pictureCacheBytes(*settings);
        (void)fitSetting(*settings);
        (void)idleHintSeconds(*settings);
        font = checkedFont(*settings, options.dataDir);
        texts = loadTexts(*settings, options.dataDir);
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
    engine.setTexts(&texts);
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
            std::mutex boxesMutex;
            c.problems = checkStepNames(registry, loader, [&](const Scene& scene) {
                std::vector<TextBox> found = textBoxes(scene);
                const std::lock_guard<std::mutex> lock(boxesMutex);
                c.boxes.insert(c.boxes.end(), found.begin(), found.end());
            });
            if (verdict && c.problems.empty()) verdict->remember();
            if (verdict && !c.problems.empty()) verdict->forget();
        }
        if (c.problems.empty() && openStore)
            c.store = std::make_unique<ProgressStore>(ProgressStore::open(storePath));
        return c;
    });
    auto checksPass = [&checked, &engine, &texts, &font] {
        if (!checked.valid()) return true; // asked before: it passed then
        Checked c = checked.get();
        for (std::string& p : textsThatDoNotFit(texts, std::move(c.boxes), font))
            c.problems.push_back(std::move(p));
        for (const std::string& p : c.problems)
            std::cerr << "pizza-kitchen: " << p << "\n";
        if (c.store) {
            engine.setStore(std::move(c.store));
            language::use(engine, language::chosen(engine));
        }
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
        if (!options.recordAudio.empty()) {
            // The mix as the device would play it, one frame's worth a frame.
            try {
                engine.setAudio(std::make_unique<Audio>(
                    SoundFolder(SoundFolder::defaultDir()),
                    std::make_unique<RecordingOutput>(options.recordAudio,
                                                      1.0f / static_cast<float>(options.fps),
                                                      &soundKindOf)));
            } catch (const std::exception& e) {
                std::cerr << "pizza-kitchen: " << e.what() << "\n";
                return 2;
            }
        }
        setUpMix(engine.audio());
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
