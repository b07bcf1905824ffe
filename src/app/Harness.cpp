/*
 * Plays one script against the engine and turns the outcome into the program's exit code. The
 * script is read and parsed before the store is opened, so a malformed one leaves no trace. Then
 * the store is attached, the first scene loaded unless the script begins with its own, and the
 * picture hooks redirected, before the runner plays the commands. The recorder lives through all
 * of it, and its count of logged errors can fail a run whose checks all held.
 */
#include "app/Harness.h"

#include "app/HarnessHooks.h"
#include "app/Options.h"
#include "app/harness/Parser.h"
#include "app/harness/Recorder.h"
#include "app/harness/Runner.h"
#include "engine/Engine.h"
#include "engine/render/PicturePreview.h"
#include "engine/store/ProgressStore.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace pk {
namespace {

// Gives nothing when the file cannot be opened, which differs from an empty file: that gives an
// empty text and goes on to the parser.
std::optional<std::string> readScript(const std::string& path) {
    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// A store file of this run only: a new name in the temporary folder, removed
// (with SQLite's side files) when the run ends, so runs never share progress.
class TemporaryStoreFile {
public:
    TemporaryStoreFile() {
        namespace fs = std::filesystem;
        std::random_device rd;
        std::error_code ec;
        fs::path dir = fs::temp_directory_path(ec);
        if (ec) dir = ".";
        // Two 32-bit draws make one 64-bit token: 1 and then 2 give 100000002 in hex. A name
        // already in use is drawn again. The file itself is not made here, only its path.
        do {
            std::uint64_t token = (std::uint64_t{rd()} << 32) ^ rd();
            std::ostringstream name;
            name << "pizza-kitchen-harness-" << std::hex << token << ".db";
            m_path = (dir / name.str()).string();
        } while (fs::exists(m_path, ec));
    }
    ~TemporaryStoreFile() {
        // Errors are collected and ignored, because some of these files may not exist and a
        // destructor must not throw.
        std::error_code ec;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            std::filesystem::remove(m_path + suffix, ec);
    }
    TemporaryStoreFile(const TemporaryStoreFile&) = delete;
    TemporaryStoreFile& operator=(const TemporaryStoreFile&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Closes the engine's store before its temporary file goes.
struct StoreDetach {
    Engine& engine;
    ~StoreDetach() { engine.setStore(nullptr); }
};

void reportErrors(const harness::Recorder& record) {
    constexpr int kShown = 10;
    int shown = 0;
    std::cout << record.errors() << (record.errors() == 1 ? " error" : " errors")
              << " logged (write allow-errors in the script if they are expected):\n";
    for (const auto& line : record.lines()) {
        if (line.level != log::Level::Error) continue;
        // With 12 errors the first ten are printed and the eleventh becomes "..."; with exactly
        // ten there are no dots.
        if (shown++ == kShown) {
            std::cout << "  ...\n";
            break;
        }
        std::cout << "  " << line.text << "\n";
    }
}

// With the folder "out", "a/b.png" becomes "out/a/b.png", while "/tmp/b.png" stays as it is.
std::filesystem::path underFolder(const std::string& dir, const std::string& path) {
    std::filesystem::path p(path);
    return p.is_absolute() ? p : std::filesystem::path(dir) / p;
}

} // namespace

int runHarness(Engine& engine, const Options& options, const Settings& settings,
               const std::string& firstScene) {
    (void)settings;
    harness::Recorder record; // "since the run began": before the store and the first scene

    std::optional<std::string> text = readScript(options.scriptPath);
    if (!text) {
        std::cerr << "pizza-kitchen: cannot read script '" << options.scriptPath << "'\n";
        return 2;
    }
    harness::Program program;
    try {
        program = harness::parseScript(*text, options.scriptPath);
    } catch (const harness::ScriptError& e) {
        std::cerr << options.scriptPath << ": " << e.what() << "\n";
        return 2;
    }

    std::optional<TemporaryStoreFile> temporary;
    if (options.storePath.empty()) temporary.emplace();
    const std::string& storePath = temporary ? temporary->path() : options.storePath;
    engine.setStore(std::make_unique<ProgressStore>(ProgressStore::open(storePath)));
    // Declared after the temporary file, so it is destroyed first on every way out from here: the
    // engine lets go of the store, and then the file is removed.
    StoreDetach detach{engine};

    // Only the very first command counts. A script that loads a scene later on, or has no
    // commands, still starts in firstScene.
    bool loadsOwnScene =
        !program.commands.empty() && program.commands.front().kind == harness::Command::Kind::Scene;
    if (!loadsOwnScene) {
        try {
            engine.loadNow(firstScene);
        } catch (const std::exception& e) {
            std::cerr << "pizza-kitchen: " << e.what() << "\n";
            return 2;
        }
    }

    // With --shots DIR a picture's relative path is taken under DIR, so a test run
    // writes its pictures in its build folder and never over the tracked ones.
    HarnessHooks hooks = harnessHooks();
    // Holds its own copy of the folder, since the hooks below keep copies of this function.
    // Without a folder the path passes unchanged and no folder is made.
    auto written = [dir = options.shotsDir](const std::string& p) {
        if (dir.empty()) return p;
        std::filesystem::path path = underFolder(dir, p);
        std::error_code ignored; // a folder that cannot be made fails the write itself
        std::filesystem::create_directories(path.parent_path(), ignored);
        return path.string();
    };
    // An empty hook stays empty, so that the harness can still tell that there is none. The
    // wrapper goes into this run's copy of the hooks; the program's own are left alone.
    if (hooks.screenshot)
        hooks.screenshot = [take = hooks.screenshot, written](const std::string& p) {
            return take(written(p));
        };
    // Only the PNG is moved under the folder; the SVG is read from the path as given.
    hooks.picture = [written](const std::string& svg, const std::string& png, int width,
                              std::string& error) {
        return previewPicture(svg, written(png), width, error);
    };
    // The step is the frame's length in seconds: 50 frames a second give 0.02.
    harness::Runner runner(engine, record, hooks, 1.0f / static_cast<float>(options.fps),
                           std::cout);
    runner.run(program);

    // Five checks passed and none failed still return 1 if an error was logged, unless the script
    // allows errors.
    bool errorsFail = record.errors() > 0 && !program.allowErrors;
    if (errorsFail) reportErrors(record);
    std::cout << runner.passed() << " passed, " << runner.failed() << " failed\n" << std::flush;
    return runner.failed() == 0 && !errorsFail ? 0 : 1;
}

} // namespace pk
