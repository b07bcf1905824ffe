/*
 * Places one topping piece where the pizza base is tapped. The handler takes the chosen
 * vegetable's name, has `slotFor` turn it into a pair of member pointers, clones the template
 * under the matching layer and records the clone in the same pair. The layer matters as parent
 * because the station counts its live children to tell which vegetables are present.
 */
#include "station/ElementPrefab.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"

#include <string>

namespace pk {
namespace {

// Holds pointers to members, not to objects, so one static table serves each dispenser; `this->*`
// picks the fields of the tapped one.
struct Slot {
    SceneObject* ElementPrefab::*prefab;
    SceneObject* ElementPrefab::*clone;
    const char* field; ///< for the message when the scene gave no template
};

// The template and the last piece of the vegetable `elementSelected` names.
const Slot* slotFor(std::string_view vegetable) {
    using E = ElementPrefab;
    static const struct {
        std::string_view name;
        Slot slot;
    } table[] = {
        {"Pepperoni", {&E::pepperoniPrefab, &E::pepperoniPrefabClone, "pepperoniPrefab"}},
        {"Tomato", {&E::tomatoPrefab, &E::tomatoPrefabClone, "tomatoPrefab"}},
        {"Onion", {&E::onionPrefab, &E::onionPrefabClone, "onionPrefab"}},
        {"Mushroom", {&E::mushroomPrefab, &E::mushroomPrefabClone, "mushroomPrefab"}},
        {"Olive", {&E::olivePrefab, &E::olivePrefabClone, "olivePrefab"}},
        {"Capsicum", {&E::capsicumPrefab, &E::capsicumPrefabClone, "capsicumPrefab"}},
    };
    for (const auto& row : table)
        if (row.name == vegetable) return &row.slot;
    return nullptr;
}

} // namespace

void ElementPrefab::onPointerDown(const PointerEvent& e) {
    Utilities::Instance().playSound("click_s");
    Vec3 at = e.worldAt(0);

    const GameManager& game = GameManager::Instance();
    const Slot* slot = slotFor(game.elementSelected);
    if (!slot) return; // no vegetable chosen yet

    SceneObject* prefab = this->*slot->prefab;
    if (!prefab) throw MissingPartError(object().name(), std::string("template ") + slot->field);
    // The name must match the scene's: shape "circle" with "Tomato" gives "circleTomatoLayer".
    SceneObject& layer = scene().find(game.pizzaShape + game.elementSelected + "Layer");
    SceneObject& piece = scene().instantiate(*prefab, &layer);
    piece.setActive(true); // templates wait switched off
    piece.setWorldRotation(Quat{});
    // Set in world space after parenting, so the layer's own place does not shift the piece from
    // the finger.
    piece.setWorldPosition({at.x, at.y, 0});
    this->*slot->clone = &piece;
}

} // namespace pk
