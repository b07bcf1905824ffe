#include "core/VoiceLines.h"

#include "core/GameManager.h"
#include "core/Utilities.h"

namespace pk {

std::optional<std::string> nextVoiceLine(int& soundCount) {
    ++soundCount;
    // Past the last line the count starts over and this completion stays quiet.
    // A count below 1 can only come from a hand-set value: there is no "tts0"
    // or "tts-3", so that turn is quiet too instead of failing the handler.
    if (soundCount > 7 || soundCount < 1) {
        soundCount = 0;
        return std::nullopt;
    }
    return "tts" + std::to_string(soundCount);
}

void playNextVoiceLine() {
    if (auto line = nextVoiceLine(GameManager::Instance().soundCount))
        Utilities::Instance().playSound(*line);
}

void taskCompletionFeedback() {
    playNextVoiceLine();
    Utilities& u = Utilities::Instance();
    u.playSound("task_s");
    u.playParticle("task_p");
}

} // namespace pk
