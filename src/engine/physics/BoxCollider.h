#pragma once

#include "engine/objects/Component.h"

namespace Engine {

/// A box that reports the boxes it overlaps: each component of both objects hears `OnTriggerEnter` when two begin to
/// overlap and `OnTriggerExit` when they part. It follows its object's transform; it pushes nothing.
class BoxCollider final : public Component {
public:
    /// In the object's own units, centred on `Offset`.
    Vec2 Size{1};
    Vec2 Offset{0};

    void SetSize(Vec2 size) { Size = size; }

    /// The upright box around the transformed one, in world units.
    Rect WorldBounds() const;

private:
    friend class Triggers;

    void OnEnable() override;
    void OnDisable() override;

    uint64_t order_ = 0;  // by the Triggers service: counts up as colliders are enabled

    BOOST_DESCRIBE_CLASS(BoxCollider, (Component), (Size, Offset), (), ())
};

}  // namespace Engine
