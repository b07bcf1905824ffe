#include "input/FollowMouse.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "input/PointerWorld.h"

namespace pk {

void FollowMouse::update() {
    if (!Engine::current()->pointer().held()) return;
    mousePosition = pointerWorld(scene(), 0);
    SceneObject& o = object();
    Vec3 p = o.worldPosition();
    o.setWorldPosition(
        {p.x + (mousePosition.x - p.x) * moveSpeed, p.y + (mousePosition.y - p.y) * moveSpeed, 0});
}

} // namespace pk
