/*
 * Cuts a convex polygon by a list of rectangles, each of which keeps either its inside or its
 * outside, and adds what remains to the draw list. `AddClipped` handles the first rectangle and
 * calls itself with the resulting parts and the remaining rectangles, until none are left.
 */
#include "engine/draw/Clipping.h"

#include <boost/container/small_vector.hpp>

namespace Engine {
namespace {

using Polygon = boost::container::small_vector<Vertex, 12>;

/// A side of a rectangle; `Inward` is the sign of the direction along `Axis` that leads into the rectangle.
struct Side {
    int Axis;
    float At;
    float Inward;

    // Positive on the inner side: for a right side at 10, x = 7 gives 3 and x = 12 gives -2.
    float Depth(const Vertex& vertex) const { return (vertex.Position[Axis] - At) * Inward; }
    Side Reversed() const { return {Axis, At, -Inward}; }
};

std::span<const Vertex> Corners(const Polygon& polygon) {
    return {polygon.data(), polygon.size()};
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    // The added half rounds to the nearest value instead of down.
    const auto mix = [t](uint8_t from, uint8_t to) { return static_cast<uint8_t>(from + (to - from) * t + 0.5f); };
    return {
        glm::mix(a.Position, b.Position, t),
        glm::mix(a.Uv, b.Uv, t),
        {mix(a.Color.R, b.Color.R), mix(a.Color.G, b.Color.G), mix(a.Color.B, b.Color.B), mix(a.Color.A, b.Color.A)}};
}

/// The part of the polygon on the inner side.
Polygon Cut(const Polygon& polygon, Side side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = side.Depth(from);
        const float toDepth = side.Depth(to);
        if (fromDepth > 0) kept.push_back(from);
        // An edge that crosses the side gets a new corner there: depths 3 and -1 give 3 / 4 of the
        // way. The depths cannot be equal here, so the divisor is not zero.
        if ((fromDepth > 0) != (toDepth > 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

void AddClipped(DrawList& list, DrawList::Texture texture, std::span<const Vertex> polygon,
                std::span<const ClipRect> clips) {
    if (clips.empty() || polygon.empty()) return list.Add(texture, polygon);

    const auto& [area, hidesInside] = clips.front();
    const auto passOn = [&](std::span<const Vertex> part) { AddClipped(list, texture, part, clips.subspan(1)); };

    const Rect bounds = BoundsOf(polygon);
    const Rect overlap = bounds.Intersection(area);
    // A polygon wholly outside or wholly inside needs no cutting: it is passed on whole or
    // dropped.
    if (overlap.IsEmpty() || overlap == bounds) {
        if (overlap.IsEmpty() == hidesInside) passOn(polygon);
        return;
    }

    Polygon inside(polygon.begin(), polygon.end());
    for (const Side side :
         {Side{0, area.Min.x, 1}, Side{0, area.Max.x, -1}, Side{1, area.Min.y, 1}, Side{1, area.Max.y, -1}}) {
        // Passes on what lies beyond this side, then goes on with the rest. The up to four parts
        // around a hole therefore do not overlap, which would show where the colour is
        // translucent.
        if (hidesInside) passOn(Corners(Cut(inside, side.Reversed())));
        inside = Cut(inside, side);
    }
    if (!hidesInside) passOn(Corners(inside));
}

}  // namespace Engine
