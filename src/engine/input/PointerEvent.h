#pragma once
// What a pointer handler is handed: where the finger is now and where it went
// down, in window pixels and in the world, and the camera of this frame to map
// any other point (a depth in front of the camera, a fixed screen row).
// The same value, kept by the engine, tells scripts that follow the finger
// wherever it is (not only on their object) where it is this frame.

#include "engine/base/Math.h"
#include "engine/input/CameraView.h"

namespace pk {

struct PointerEvent {
    Vec2 screen;       ///< window pixels (y down), this frame
    Vec2 world;        ///< the same point under the camera
    Vec2 pressScreen;  ///< where the current (or last) press went down
    Vec2 pressWorld;   ///< the press point under the camera at the press
    bool held = false; ///< a finger is on the screen
    CameraView camera; ///< this frame's camera

    /// The finger at `depth` in front of the camera.
    Vec3 worldAt(float depth) const { return camera.screenToWorld(screen, depth); }
};

} // namespace pk
