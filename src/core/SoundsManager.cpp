#include "core/SoundsManager.h"

#include "engine/scene/SceneObject.h"

namespace pk {

SoundsManager*& SoundsManager::slot() {
    static SoundsManager* instance = nullptr;
    return instance;
}

SoundsManager* SoundsManager::Instance() {
    return slot();
}

SoundsManager::~SoundsManager() {
    // A pointer to a holder that is gone would be found by the next scene.
    if (slot() == this) slot() = nullptr;
}

void SoundsManager::start() {
    SoundsManager*& instance = slot();
    if (instance && instance != this) {
        // The survivor already has the sounds; this copy (and its sounds) goes at
        // the end of the frame. Lookups prefer the older object meanwhile.
        object().destroy();
        return;
    }
    instance = this;
    // Only top-level objects are carried across a scene load, so the whole tree
    // this holder sits in is kept.
    SceneObject* root = &object();
    while (root->parent())
        root = root->parent();
    root->survivesSceneLoad = true;
}

} // namespace pk
