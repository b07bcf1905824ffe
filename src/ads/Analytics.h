#pragma once
// The game's analytics calls: the service starts with the main menu; the
// restaurant reports level starts and completions under the label "game".

namespace pk::analytics {
void startService();
void levelStarted();   ///< progression start, "game"
void levelCompleted(); ///< progression complete, "game"
} // namespace pk::analytics
