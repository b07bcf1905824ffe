/*
 * Picks the touch and sound marks out of a log in one pass, each kind kept in file order.
 */
#include "MixLog.h"

#include <cstdio>

namespace pk::mix {

MixLog readLog(std::istream& in) {
    MixLog log;
    std::string line;
    while (std::getline(in, line)) {
        // The log's level prefix ("INFO: ") comes first; the mark may follow anything.
        if (auto p = line.find("touch at "); p != std::string::npos) {
            double t = 0;
            if (std::sscanf(line.c_str() + p, "touch at %lf s", &t) == 1)
                log.touches.push_back({t});
            // A line with the touch mark is not tried as a sound, even when its time fails to
            // parse.
            continue;
        }
        if (auto p = line.find("sound at "); p != std::string::npos) {
            double t = 0;
            char clip[128] = {}, group[32] = {};
            // All three fields must parse; the clip ends at whitespace.
            if (std::sscanf(line.c_str() + p, "sound at %lf s: %127s (%31[a-z])", &t, clip,
                            group) == 3)
                log.starts.push_back({t, clip, group});
        }
    }
    return log;
}

} // namespace pk::mix
