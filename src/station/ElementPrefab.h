#pragma once
// The piece dispenser on each pizza base: a tap on the base places one piece of
// the chosen vegetable (`GameManager::elementSelected`) where the finger is, as
// a child of that vegetable's container. Enabled by the station for the
// vegetable step only; without a chosen vegetable a tap only clicks.

#include "engine/scene/Script.h"

namespace pk {

class SceneObject;

class ElementPrefab : public Script {
public:
    void onPointerDown(const PointerEvent& e) override;

    // The template of one piece of each vegetable (scene data).
    SceneObject* mushroomPrefab = nullptr;
    SceneObject* pepperoniPrefab = nullptr;
    SceneObject* onionPrefab = nullptr;
    SceneObject* olivePrefab = nullptr;
    SceneObject* tomatoPrefab = nullptr;
    SceneObject* capsicumPrefab = nullptr;
    // The piece of that vegetable placed last; valid until the station is reset.
    SceneObject* mushroomPrefabClone = nullptr;
    SceneObject* pepperoniPrefabClone = nullptr;
    SceneObject* onionPrefabClone = nullptr;
    SceneObject* olivePrefabClone = nullptr;
    SceneObject* tomatoPrefabClone = nullptr;
    SceneObject* capsicumPrefabClone = nullptr;
};

} // namespace pk
