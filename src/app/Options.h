#pragma once
// Command-line options of pizza-kitchen (see README and docs/qa-harness.md): what
// main() reads from argv before it opens a window or runs headless. Not the
// game's settings (data/settings.json, engine/platform/Settings.h).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool quitAfterFirstFrame = false; ///< windowed: quit once the first frame is shown (timing)
    bool tour = false; ///< windowed: visit every scene at random, then log the memory
    bool help = false; ///< --help: print the usage and exit 0
    int fps = 60;
    int width = 1280, height = 720; ///< headless: the screen's size in pixels (--size WxH)
    std::optional<std::uint64_t> seed;
    std::string dataDir = "data";
    std::string storePath; ///< empty: the user's data folder (windowed) or a temp file (headless)
    std::string settingsPath; ///< overrides of data/settings.json
    std::string scriptPath;   ///< "-" = stdin
    std::string startScene;   ///< empty: the app's first scene
    std::string shotsDir;     ///< headless: relative screenshot paths go under it (empty: as given)
    std::string recordAudio;  ///< headless: the mix is written to this WAV file
    std::string frameLogPath; ///< --frame-log: one line per drawn frame (app/FrameLog.h)
    bool harnessWindow = false; ///< headless --window: every frame shown in a window
};

/// One option as --help prints it and the README lists it.
struct OptionLine {
    std::string_view flag;  ///< "--size"
    std::string_view value; ///< "WxH", or empty for a switch
    std::string_view what;  ///< one line, for a grown-up reading --help
};

/// Every option, in the order --help prints them.
std::span<const OptionLine> optionLines();

/// A window side the game is drawn at, in pixels (--size, the harness's `set size`).
inline constexpr int kMinWindowSide = 16, kMaxWindowSide = 8192;

/// Parses argv; throws std::invalid_argument with a one-line reason.
Options parseOptions(const std::vector<std::string>& args);
std::string usage();

} // namespace pk
