#pragma once
// What the mix report reads from a recorded run's log: every touch ("touch at
// T s") and every sound that started ("sound at T s: CLIP (GROUP)"), in the
// order they came. Other lines are passed over.

#include <istream>
#include <string>
#include <vector>

namespace pk::mix {

struct Touch {
    double at = 0;
};
struct Start {
    double at = 0;
    std::string clip, group;
};
struct MixLog {
    std::vector<Touch> touches;
    std::vector<Start> starts;
};

MixLog readLog(std::istream& in);

} // namespace pk::mix
