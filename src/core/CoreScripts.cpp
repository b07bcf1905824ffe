/*
 * Ties the type, field and method names used in scene data to the core's script classes. The
 * strings are the contract: scenes and Utilities::callScript look things up by them, so a renamed
 * C++ member keeps its old string here.
 */
#include "core/CoreScripts.h"

#include "core/PauseCard.h"
#include "core/SoundsManager.h"
#include "core/TapGuard.h"
#include "core/TurnScreen.h"
#include "engine/scene/ScriptRegistry.h"

namespace pk {

void registerCoreScripts(ScriptRegistry& registry) {
    registry.add<SoundsManager>("SoundsManager");
    registry.add<PauseCard>("PauseCard")
        .field("card", &PauseCard::card)
        .field("button", &PauseCard::button)
        .field("exitObject", &PauseCard::exitObject)
        .field("exitType", &PauseCard::exitType)
        .field("mapMethod", &PauseCard::mapMethod)
        .field("homeMethod", &PauseCard::homeMethod)
        .method("Pause", &PauseCard::Pause)
        .method("Continue", &PauseCard::Continue)
        .method("ToMap", &PauseCard::ToMap)
        .method("ToHome", &PauseCard::ToHome)
        .method("OnBack", &PauseCard::OnBack);
    // A scene can lengthen or shorten the wait per card; without a value the default of 0.5 stays.
    registry.add<TapGuard>("TapGuard").field("settle", &TapGuard::settle);
    registry.add<TurnScreen>("TurnScreen")
        .field("picture", &TurnScreen::picture)
        .field("phone", &TurnScreen::phone);
}

} // namespace pk
