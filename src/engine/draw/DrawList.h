#pragma once

#include <span>
#include <vector>

#include "engine/draw/Image.h"

namespace Engine {

struct Vertex {
    Vec2 Position;  ///< pixels from the picture's upper left
    Vec2 Uv;        ///< fractions of the image from its upper left
    Pixel Color;
};

inline Rect BoundsOf(std::span<const Vertex> polygon) {
    Rect bounds{polygon[0].Position, polygon[0].Position};
    for (const Vertex& vertex : polygon) bounds = bounds.Union({vertex.Position, vertex.Position});
    return bounds;
}

/// One frame as textured triangles, back to front, in as few batches as their order allows.
class DrawList {
public:
    struct Texture {
        const Image* Source = nullptr;  ///< none for plain colour
        int Level = 0;                  ///< see `Image::Levels`

        friend bool operator==(const Texture&, const Texture&) = default;
    };

    struct Batch {
        DrawList::Texture Texture;
        size_t First = 0;
        size_t Count = 0;
    };

    /// Starts a new frame, keeping the memory.
    void Clear(Color background);

    /// Adds a convex polygon.
    void Add(Texture texture, std::span<const Vertex> polygon);

    Color Background() const { return background_; }
    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Vertex> Vertices(const Batch& batch) const { return {&vertices_[batch.First], batch.Count}; }
    std::span<const Vertex> AllVertices() const { return vertices_; }

private:
    Color background_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
