#pragma once
// What a frame draws and in which order: every shown renderer of the active
// objects, split into the world (through the camera) and the interface (design
// area, above the world), each ordered by sorting order, then z (farther, larger
// z first), then scene order. No pixels here: the Renderer draws the list.

#include "engine/base/Math.h"

#include <vector>

namespace pk {

class Scene;
class SceneObject;

struct DrawItem {
    enum class Kind { Sprite, Mask, TextMesh, UiText, Fill, Particles };
    Kind kind = Kind::Sprite;
    const SceneObject* object = nullptr;
    Affine world;     ///< the object's world matrix
    int order = 0;    ///< sorting order
    float z = 0;      ///< world z; smaller is nearer and drawn later
    int sequence = 0; ///< place in the scene, depth first
    int root = 0;     ///< index of the top-level object it sits under
};

struct DrawList {
    std::vector<DrawItem> world; ///< in drawing order
    std::vector<DrawItem> ui;    ///< in drawing order, after the world
};

/// The draw list of `scene`. Inactive objects (and everything under them),
/// objects being destroyed or with a transform that is not finite, and hidden
/// parts are left out. An object is an
/// interface element when it or a parent is marked `ui`, or it carries an
/// interface text or a fill image.
DrawList collectDrawList(const Scene& scene);

} // namespace pk
