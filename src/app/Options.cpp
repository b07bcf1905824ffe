/*
 * Turns the command line into an Options value and prints the help text for it. parseOptions walks
 * the arguments once, filling one field per flag, and checks which options go together only after
 * the last one is read. The help text comes from a table that parseOptions doesn't consult, so a
 * flag has to be present in both places to work and to be listed. Bad input leaves parseOptions as
 * std::invalid_argument, whose text names the option concerned.
 */
#include "app/Options.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace pk {

namespace {

// Feeds usage() and optionLines() only. A flag added here is still refused as unknown until
// parseOptions gets a branch for it, and a branch without an entry here works but stays out of the
// help.
constexpr OptionLine kOptions[] = {
    {"--fullscreen", "", "start in full screen (F11 switches, F12 saves a screenshot)"},
    {"--data", "DIR", "the game's data folder (default: data)"},
    {"--store", "PATH",
     "the saved progress (default: the user's data folder; headless: a fresh temporary file)"},
    {"--settings", "FILE", "overrides of data/settings.json: only the keys it names"},
    {"--scene", "NAME", "start at this scene instead of the splash"},
    {"--quit-after-first-frame", "", "quit once the first frame is shown (for ./bench)"},
    {"--tour", "",
     "every scene, 1,000 random taps and drags and two resizes, then the memory (for ./bench)"},
    {"--headless", "", "no window and no sound card: run the QA harness script of --script"},
    {"--script", "FILE", "headless: the harness script to run (- reads standard input)"},
    {"--fps", "N", "headless: frames per second of game time (default: 60)"},
    {"--seed", "N", "the same random draws on every run with the same N"},
    {"--size", "WxH", "headless: the screen's size in pixels (default: 1280x720)"},
    {"--shots", "DIR", "headless: screenshots with a relative path are written under DIR"},
    {"--record-audio", "FILE.wav",
     "headless: the mix as the sound card would play it, and FILE.voice.wav (the voice alone)"},
    {"--frame-log", "FILE",
     "one line per drawn frame: its time, then its update, draw and present milliseconds"},
    {"--window", "", "headless: draw and present every frame in a window (a display is needed)"},
    {"--help", "", "this list (-h too)"},
};

} // namespace

// The span points into a constant array with static storage, so callers may keep it for the whole
// run.
std::span<const OptionLine> optionLines() {
    return kOptions;
}

// Builds two header lines, then one line per table entry with the descriptions lined up in a
// column, then a closing hint.
std::string usage() {
    std::string out =
        "usage: pizza-kitchen [OPTION]...        the game in a window\n"
        "       pizza-kitchen --headless --script FILE [OPTION]...   the QA harness\n";
    for (const OptionLine& o : kOptions) {
        std::string left = "  " + std::string(o.flag);
        if (!o.value.empty()) left += " " + std::string(o.value);
        // Pads the left part to 32 characters, or to two more than its own length if that is
        // larger, so a long flag never touches its description. "  --fps N" has 9 characters and
        // gets 23 spaces; a left part of 31 would grow to 33 and push only its own description to
        // the right.
        left.resize(std::max<std::size_t>(left.size() + 2, 32), ' ');
        out += left + std::string(o.what) + "\n";
    }
    out += "From a checkout, ./play builds the game and passes these options on.\n";
    return out;
}

// Reads left to right, so a valued option given twice keeps its last value. An argument that
// matches no branch throws, even when --help is also given.
Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the flag and moves i onto it, so the loop's own ++i then steps
        // past the value. Call it once per option, since each call consumes an argument. Whatever
        // follows is taken as it stands, which is how "-" reaches --script. The name a was bound
        // before i moved, so messages still name the flag.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        // Reads the option's value as a whole number of at least lo. The count of characters used
        // must equal the text's length: "60x" converts to 60 but uses 2 of 3 characters, so it is
        // refused.
        auto number = [&](long long lo) {
            const std::string& v = value();
            std::size_t used = 0;
            long long n = 0;
            try {
                n = std::stoll(v, &used);
            } catch (const std::exception&) {
                // "abc", or a number too large for long long, makes stoll throw. A count of 0 then
                // differs from the text's length, so the same check below reports it.
                used = 0;
            }
            if (used != v.size() || n < lo)
                throw std::invalid_argument(a + ": bad number '" + v + "'");
            return n;
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--quit-after-first-frame")
            o.quitAfterFirstFrame = true;
        else if (a == "--tour")
            o.tour = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--size") {
            const std::string& v = value();
            int w = 0, h = 0;
            char x = 0, rest = 0;
            // Exactly three conversions must succeed. "1024x768" gives 1024, 'x' and 768; "1024"
            // stops after one; "1024x768p" also fills rest and gives four, which is how trailing
            // text is caught.
            if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' ||
                w < kMinWindowSide || w > kMaxWindowSide || h < kMinWindowSide ||
                h > kMaxWindowSide)
                throw std::invalid_argument(
                    "--size: expected WxH, each from " + std::to_string(kMinWindowSide) + " to " +
                    std::to_string(kMaxWindowSide) + ", like 1024x768; got '" + v + "'");
            o.width = w;
            o.height = h;
        } else if (a == "--fps")
            o.fps = static_cast<int>(number(1));
        else if (a == "--seed")
            o.seed = static_cast<std::uint64_t>(number(0));
        else if (a == "--data")
            o.dataDir = value();
        else if (a == "--store")
            o.storePath = value();
        else if (a == "--settings")
            o.settingsPath = value();
        else if (a == "--script")
            o.scriptPath = value();
        else if (a == "--scene")
            o.startScene = value();
        else if (a == "--record-audio")
            o.recordAudio = value();
        else if (a == "--frame-log")
            o.frameLogPath = value();
        else if (a == "--window")
            o.harnessWindow = true;
        else if (a == "--shots")
            o.shotsDir = value();
        else
            throw std::invalid_argument("unknown option '" + a + "'");
    }
    // Help skips the checks below, so --headless --help gives the usage and not a complaint about
    // a missing script.
    if (o.help) return o;
    // These checks wait until every argument is read, so the order of the flags doesn't matter:
    // --script may come before or after --headless.
    if (o.headless && o.scriptPath.empty())
        throw std::invalid_argument("--headless needs --script FILE (or - for stdin)");
    if (!o.headless && !o.recordAudio.empty())
        throw std::invalid_argument("--record-audio is for --headless runs");
    if (o.harnessWindow && !o.headless)
        throw std::invalid_argument("--window goes with --headless (the game has its window)");
    if (!o.headless && !o.scriptPath.empty())
        throw std::invalid_argument("--script runs only with --headless");
    return o;
}

} // namespace pk
