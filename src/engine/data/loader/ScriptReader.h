#pragma once
// Reading an object's "scripts": each entry names a registered script type and
// sets its fields from JSON by the field's kind. Object references in fields are
// resolved by `Load::later`, once the whole tree stands.

#include "engine/data/loader/Keys.h"
#include "engine/data/loader/Load.h"

namespace pk {
class SceneObject;
}

namespace pk::loader {

/// Creates and attaches to `o` every script its "scripts" key lists.
void readScripts(Load& load, Keys& k, SceneObject& o);

} // namespace pk::loader
