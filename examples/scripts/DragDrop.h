#pragma once
// Example: drag and drop. The object follows the finger; let go over the
// object named by `basket` and it settles into the basket's middle, anywhere
// else and it glides back to where it was picked up.

#include "engine/base/Math.h"
#include "engine/scene/Script.h"

#include <string>

namespace pk {

class ExampleDragDrop : public Script {
public:
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    std::string basket = "basket";

private:
    Vec3 m_home;   ///< where it was picked up
    Vec2 m_offset; ///< object minus finger, so it does not jump under the finger
};

} // namespace pk
