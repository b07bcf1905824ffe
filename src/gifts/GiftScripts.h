#pragma once
// Registers the gift room's script types: the room itself (GiftScript), the
// big chest's sounds (TreasureScript), the toys' wiggle (ToysBehaviour) and the
// shelf of the toys won (ToyShelf).

namespace pk {
class ScriptRegistry;
void registerGiftScripts(ScriptRegistry& registry);
} // namespace pk
