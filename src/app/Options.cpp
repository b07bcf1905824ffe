#include "app/Options.h"

#include <cstdio>
#include <stdexcept>

namespace pk {

std::string usage() {
    return "usage: pizza-kitchen [--fullscreen] [--data DIR] [--store PATH] [--settings FILE]\n"
           "                     [--scene NAME] [--quit-after-first-frame] [--tour]\n"
           "                     [--frame-log FILE]\n"
           "       pizza-kitchen --headless [--fps N] [--seed N] [--data DIR] [--store PATH]\n"
           "                     [--settings FILE] [--size WxH] [--frame-log FILE [--window]]\n"
           "                     --script FILE|-\n"
           "       pizza-kitchen --help\n"
           "From a checkout, ./play builds the game and passes these options on.\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        auto number = [&](long long lo) {
            const std::string& v = value();
            std::size_t used = 0;
            long long n = 0;
            try {
                n = std::stoll(v, &used);
            } catch (const std::exception&) {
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
        else if (a == "--frame-log")
            o.frameLogPath = value();
        else if (a == "--window")
            o.harnessWindow = true;
        else
            throw std::invalid_argument("unknown option '" + a + "'");
    }
    if (o.help) return o;
    if (o.headless && o.scriptPath.empty())
        throw std::invalid_argument("--headless needs --script FILE (or - for stdin)");
    if (o.harnessWindow && (!o.headless || o.frameLogPath.empty()))
        throw std::invalid_argument("--window goes with --headless --frame-log FILE");
    if (!o.headless && !o.scriptPath.empty())
        throw std::invalid_argument("--script runs only with --headless");
    return o;
}

} // namespace pk
