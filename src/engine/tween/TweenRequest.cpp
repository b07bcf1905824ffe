/*
 * Compares requests through tuples of references, so no path points or strings are copied to do
 * it.
 */
#include "engine/tween/TweenRequest.h"

#include <tuple>

namespace pk {

bool sameRequest(const TweenRequest& a, const TweenRequest& b) {
    auto values = [](const TweenRequest& r) {
        return std::tie(r.x, r.y, r.z, r.local, r.time, r.speed, r.delay, r.ease, r.loop, r.path,
                        r.completionKey);
    };
    return values(a) == values(b);
}

} // namespace pk
