#pragma once

#include <span>

#include "engine/draw/DrawList.h"

namespace Engine {

/// A rectangle, in the picture's pixels, that limits what is drawn.
struct ClipRect {
    Rect Area;
    bool HidesInside = false;
};

/// Adds what the rectangles leave of a convex polygon. Cutting the geometry, where a scissor test might have served,
/// lets masks nest, make holes and share a batch with everything else.
void AddClipped(DrawList& list, DrawList::Texture texture, std::span<const Vertex> polygon,
                std::span<const ClipRect> clips);

}  // namespace Engine
