/*
 * Plays the chest's opening or closing clip on the object's own sound source.
 */
#include "gifts/TreasureScript.h"

#include "core/Utilities.h"
#include "engine/scene/SceneObject.h"

namespace pk {

void TreasureScript::PlayTreasureOpeningSound() {
    play(openingSound);
}

void TreasureScript::PlayTreasureClosingSound() {
    play(closingSound);
}

void TreasureScript::play(const std::string& clip) {
    SceneObject& o = object();
    // Both sounds share one source, so the clip is swapped in before each play.
    o.need(o.sound, "sound source").clip = clip;
    Utilities::Instance().playSound(o);
}

} // namespace pk
