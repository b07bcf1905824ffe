#pragma once
// Registers the gift room's script types: the room itself (GiftScript), the
// big chest's sounds (TreasureScript) and the toys' wiggle (ToysBehaviour).

namespace pk {
class ScriptRegistry;
void registerGiftScripts(ScriptRegistry& registry);
} // namespace pk
