#pragma once
// What a frame would show, boiled down to one number: every field of the draw
// list the Renderer reads, the camera, the target's size, and the game time
// while something wobbles. The Renderer looks again only at items whose
// signature changed, so a still screen costs nothing; FrameGate tells the same
// of a whole frame.

#include <cstdint>

namespace pk {

class Scene;
struct DrawItem;
struct DrawList;

/// Equal for two frames exactly when the Renderer would draw them alike (up to
/// a hash collision, about one in 2^64).
std::uint64_t frameSignature(const Scene& scene, int width, int height);
/// The same of `list`, the scene's draw list as collected for this frame.
std::uint64_t frameSignature(const Scene& scene, const DrawList& list, int width, int height);

/// The same of one item of a draw list at game time `seconds` (which counts
/// only for an item that moves by itself).
std::uint64_t itemSignature(const DrawItem& item, double seconds);

/// Remembers the last frame drawn and says whether the next one needs drawing.
class FrameGate {
public:
    /// True (and remembered) when the frame differs from the last one drawn, or
    /// after invalidate(): the window was uncovered or a screenshot is wanted.
    bool needsDrawing(const Scene& scene, int width, int height);
    /// The same, given the frame's draw list (so it is collected once).
    bool needsDrawing(const Scene& scene, const DrawList& list, int width, int height);
    void invalidate() { m_valid = false; }

private:
    std::uint64_t m_last = 0;
    bool m_valid = false;
};

} // namespace pk
