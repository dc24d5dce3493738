#pragma once

#include <span>

#include "engine/objects/Component.h"

namespace Engine {

enum class MaskMode {
    ShowInside,  ///< a window: its children are drawn only inside it
    HideInside,  ///< a hole: its siblings and their children are drawn only outside it
};
BOOST_DESCRIBE_ENUM(MaskMode, ShowInside, HideInside)

/// A rectangle that clips a branch of the scene, whatever the depths. It moves and scales with its object, but stays
/// upright.
class Mask final : public Component {
public:
    /// Those that are enabled, on active objects.
    static std::span<Mask* const> Running();

    /// Whether masks keep `object` from showing at that point.
    static bool Hides(const SceneObject& object, Vec2 worldPoint);

    Rect WorldRect() const;

    /// The object whose descendants it clips; none for a hole at the top of the scene.
    const SceneObject* Scope() const;

    Vec2 Size{100};
    Vec2 Pivot{0.5f};  ///< the object's position, in fractions of the size from the lower left
    MaskMode Mode = MaskMode::ShowInside;

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Mask, (Component), (Size, Pivot, Mode), (), ())
};

}  // namespace Engine
