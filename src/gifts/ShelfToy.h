#pragma once
// A toy on the gift room's shelf answers the finger as it lands, not as it
// lifts: its sound, wiggle and squish (ToyShelf::PressToy) start in the frame of
// the touch. Only while its button is on: the room turns that off while a gift
// or a prompt is up.

#include "engine/scene/Script.h"

namespace pk {

class SceneObject;

class ShelfToy : public Script {
public:
    SceneObject* shelf = nullptr; ///< the object with the ToyShelf

    /// Throws MissingPartError when `shelf` is unset or holds no ToyShelf.
    void onPointerDown(const PointerEvent& e) override;
};

} // namespace pk
