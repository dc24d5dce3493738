#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Clipping.h"
#include "engine/draw/DrawOrder.h"

namespace Engine {

class Canvas;
class Renderer;

/// Turns the scene, as the main camera sees it, into a draw list. It keeps its memory from frame to frame.
class FrameBuilder {
public:
    /// The list is good until the scene next changes.
    DrawList& Build();

private:
    /// A renderer, or a sorting group whose members are a list of their own.
    struct Item {
        SortKey Key;
        uint32_t Sequence = 0;  ///< in the scene's tree
        const Renderer* Source = nullptr;
        Color GroupColor;
        uint32_t Members = 0;  ///< index into `groups_`
        uint32_t FirstClip = 0;
        uint32_t ClipCount = 0;
    };

    void FindMasks(const Canvas& canvas);
    void CollectChildren(const SceneObject& object, uint32_t group);
    void Collect(const SceneObject& object, uint32_t group);
    uint32_t OpenGroup();
    void Append(uint32_t group, Item item);
    void DrawGroup(uint32_t group, Color tint, Canvas& canvas);

    DrawList list_;
    std::vector<std::vector<Item>> groups_;  ///< the first is the scene
    uint32_t groupCount_ = 0;
    std::vector<std::pair<const SceneObject*, ClipRect>> masks_;  ///< by the object whose descendants they clip
    std::vector<ClipRect> openClips_;                             ///< those over the object being visited
    std::vector<ClipRect> itemClips_;
};

}  // namespace Engine
