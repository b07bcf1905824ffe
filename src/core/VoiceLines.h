#pragma once
// The voice-line rotation that cheers a finished task: "tts1" .. "tts7" in turn,
// then one completion passes silently, and round again, across every scene.
// Shared by the kitchen, the preparation station, the restaurant and the gift scene.

#include <optional>
#include <string>

namespace pk {

/// Advances `soundCount` (GameManager's) and names the line to play, or nothing
/// on the silent turn. A count outside 0..7 (set by hand) also gives a silent turn.
std::optional<std::string> nextVoiceLine(int& soundCount);

/// Advances the record's rotation and plays its line, if any.
void playNextVoiceLine();

/// The feedback for a finished task in the kitchen, at the station and in the
/// restaurant: the next voice line, then the sound "task_s" and the sparkle "task_p".
void taskCompletionFeedback();

} // namespace pk
