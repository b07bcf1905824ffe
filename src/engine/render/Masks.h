#pragma once
// Mask objects (the bites out of a pizza): a mask is not drawn; its shape is
// cut out of the pictures below it, on the CPU, so every back end shows the
// same hole. Here only the cutting; which sprites a mask cuts is the
// renderer's rule (Renderer.h).

#include "engine/render/Map2D.h"

#include <SDL.h>

#include <vector>

namespace pk {

/// One mask as seen from the pixels of the picture it cuts.
struct MaskShape {
    /// Picture pixel (x, y down, pixel centres at +0.5) -> the mask's box 0..1 (v up).
    Map2D toMask;
    /// The mask's picture (kPixelFormat); null: an ellipse filling the box.
    const SDL_Surface* alpha = nullptr;
};

/// Takes away `target`'s alpha (kPixelFormat) wherever a mask covers it, in
/// proportion to the cover, so the hole's edge stays smooth.
void cutMasks(SDL_Surface* target, const std::vector<MaskShape>& masks);

} // namespace pk
