/*
 * Builds a frame in two passes. The first walks the active objects, filing running renderers and
 * sorting groups as items in per-group lists, along with the clips open above each renderer; the
 * second sorts each list and draws it, descending into a nested group where its item falls. Masks
 * must be found before the walk, as it opens their clips on the way down.
 */
#include "engine/draw/FrameBuilder.h"

#include "engine/base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SortingGroup.h"
#include "engine/objects/World.h"

namespace Engine {

DrawList& FrameBuilder::Build() {
    const Ref<Camera> camera = Camera::Main();
    list_.Clear(camera ? camera->Background : Camera::kDefaultBackground);
    Canvas canvas(list_, Camera::VisibleWorld(), Screen::PixelSize());

    groupCount_ = 0;
    itemClips_.clear();
    FindMasks(canvas);
    const uint32_t scene = OpenGroup();
    CollectChildren(Service<World>().Root(), scene);
    DrawGroup(scene, {}, canvas);
    return list_;
}

void FrameBuilder::FindMasks(const Canvas& canvas) {
    masks_.clear();
    for (const Mask* const mask : Mask::Running()) {
        masks_.push_back(
            {mask->Scope(), {canvas.WorldToPixels(mask->WorldRect()), mask->Mode == MaskMode::HideInside}});
    }
}

void FrameBuilder::CollectChildren(const SceneObject& object, uint32_t group) {
    const size_t outerClips = openClips_.size();
    for (const auto& [scope, clip] : masks_) {
        // Clips open only for the children, so a renderer on the scope object itself is not cut by
        // them.
        if (scope == &object) openClips_.push_back(clip);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Collect(object.Child(i), group);
    }
    openClips_.resize(outerClips);
}

void FrameBuilder::Collect(const SceneObject& object, uint32_t group) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* const sortingGroup = dynamic_cast<const SortingGroup*>(&object.ComponentAt(i));
        if (!sortingGroup || !sortingGroup->IsRunning()) continue;
        // A group with no alpha drops its object's renderers and the whole branch below.
        if (sortingGroup->Color.A <= 0) return;
        const uint32_t members = OpenGroup();
        Append(group, {.Key = sortingGroup->Key(), .GroupColor = sortingGroup->Color, .Members = members});
        // From here the object's own renderers and its descendants land in the new list.
        group = members;
        break;
    }

    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* const renderer = dynamic_cast<const Renderer*>(&object.ComponentAt(i));
        if (!renderer || !renderer->IsRunning()) continue;
        Append(group, {.Key = renderer->Key(),
                       .Source = renderer,
                       .FirstClip = static_cast<uint32_t>(itemClips_.size()),
                       .ClipCount = static_cast<uint32_t>(openClips_.size())});
        itemClips_.insert(itemClips_.end(), openClips_.begin(), openClips_.end());
    }

    if (object.ChildCount() > 0) CollectChildren(object, group);
}

// Groups go by index because adding one may move the others; a reused list is cleared but keeps
// its capacity.
uint32_t FrameBuilder::OpenGroup() {
    if (groupCount_ == groups_.size()) groups_.emplace_back();
    groups_[groupCount_].clear();
    return groupCount_++;
}

void FrameBuilder::Append(uint32_t group, Item item) {
    item.Sequence = static_cast<uint32_t>(groups_[group].size());
    groups_[group].push_back(item);
}

void FrameBuilder::DrawGroup(uint32_t group, Color tint, Canvas& canvas) {
    std::vector<Item>& items = groups_[group];
    // The sort is not stable, so the sequence settles equal keys in the order of the walk.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return std::tie(a.Key, a.Sequence) < std::tie(b.Key, b.Sequence); });

    for (const Item& item : items) {
        if (!item.Source) {
            // Tints multiply down through nested groups.
            DrawGroup(item.Members, tint * item.GroupColor, canvas);
            continue;
        }
        canvas.SetTransform(item.Source->Object().LocalToWorld());
        canvas.SetTint(tint, item.Source->Intensity);
        // Spans into the clip array are taken only now, when collecting is over and it no longer
        // grows.
        canvas.SetClips(std::span(itemClips_).subspan(item.FirstClip, item.ClipCount));
        Guarded("Drawing", [&] { item.Source->Draw(canvas); });
    }
}

}  // namespace Engine
