/*
 * Forwards service start and level progression events to the shared analytics kit, and does
 * nothing when that kit is null.
 */
#include "ads/Analytics.h"

#include "engine/ads/AdKits.h"

namespace pk::analytics {

void startService() {
    if (auto* a = AdKits::shared().analytics) a->start();
}
void levelStarted() {
    if (auto* a = AdKits::shared().analytics) a->progression(ProgressionStatus::Start, "game");
}
void levelCompleted() {
    if (auto* a = AdKits::shared().analytics) a->progression(ProgressionStatus::Complete, "game");
}

} // namespace pk::analytics
