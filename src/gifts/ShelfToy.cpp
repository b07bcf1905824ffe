/*
 * Hands a touch on a shelf toy to ToyShelf::PressToy.
 */
#include "gifts/ShelfToy.h"

#include "engine/scene/SceneObject.h"
#include "gifts/ToyShelf.h"

namespace pk {

void ShelfToy::onPointerDown(const PointerEvent&) {
    SceneObject& toy = object();
    // Tested before `shelf`, so a switched-off toy ignores the touch even when no shelf is set.
    if (!toy.button || !toy.button->enabled) return;
    if (!shelf) throw MissingPartError(toy.name(), "toy shelf (shelf)");
    auto* toys = shelf->get<ToyShelf>();
    if (!toys) throw MissingPartError(shelf->name(), "ToyShelf");
    toys->PressToy(&toy);
}

} // namespace pk
