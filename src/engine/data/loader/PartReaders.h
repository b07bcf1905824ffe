#pragma once
// Reading an object's parts from its scene-file keys: sprite, texts, fill image,
// button, hit areas, body, sound, particles, animator and camera, each checked as
// it is read. Object keys (name, place, children) and scripts are read elsewhere.

#include "engine/data/loader/Keys.h"
#include "engine/data/loader/Load.h"

namespace pk {
class SceneObject;
}

namespace pk::loader {

/// Reads every part `k` holds into `o`; references are left to `load.later`.
void readParts(Load& load, Keys& k, SceneObject& o);

} // namespace pk::loader
