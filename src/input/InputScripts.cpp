/*
 * Ties pointer script types, and the members that can be set by name, to strings; a member left
 * out, such as Haul's screenPoint, keeps its in-class default unless code sets it.
 */
#include "input/InputScripts.h"

#include "engine/scene/ScriptRegistry.h"
#include "input/FollowMouse.h"
#include "input/Haul.h"
#include "input/IdleHint.h"
#include "input/mopcDrag.h"
#include "input/mouseinput.h"

namespace pk {

void registerInputScripts(ScriptRegistry& registry) {
    registry.add<mopcDrag>("mopcDrag").field("Rect1", &mopcDrag::Rect1);
    // The waiting time is no field here: IdleHint::start() reads it from the settings.
    registry.add<IdleHint>("IdleHint")
        .field("steps", &IdleHint::steps)
        .field("buttons", &IdleHint::buttons)
        .field("toppings", &IdleHint::toppings);
    registry.add<Haul>("Haul").field("Rect1", &Haul::Rect1);
    registry.add<FollowMouse>("FollowMouse").field("moveSpeed", &FollowMouse::moveSpeed);
    registry.add<mouseinput>("mouseinput").field("Distance", &mouseinput::Distance);
}

} // namespace pk
