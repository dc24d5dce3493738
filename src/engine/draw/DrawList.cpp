/*
 * Fans convex polygons into one array of triangles, where a batch is a run of consecutive vertices
 * sharing a texture.
 */
#include "engine/draw/DrawList.h"

namespace Engine {

void DrawList::Clear(Color background) {
    background_ = background;
    vertices_.clear();
    batches_.clear();
}

void DrawList::Add(Texture texture, std::span<const Vertex> polygon) {
    if (polygon.size() < 3) return;
    if (batches_.empty() || batches_.back().Texture != texture) batches_.push_back({texture, vertices_.size(), 0});

    // Four corners become the triangles 0 1 2 and 0 2 3, six vertices.
    for (size_t i = 2; i < polygon.size(); ++i) {
        vertices_.push_back(polygon[0]);
        vertices_.push_back(polygon[i - 1]);
        vertices_.push_back(polygon[i]);
    }
    batches_.back().Count = vertices_.size() - batches_.back().First;
}

}  // namespace Engine
