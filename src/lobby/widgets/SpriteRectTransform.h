#pragma once

#include <vector>

#include "core/timers/PeriodicCheck.h"
#include "engine/objects/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace View {

/// Stretches the sprites of its object over the object's anchored rectangle, and gives the rectangle the first
/// sprite's pivot so that the two coincide.
class SpriteRectTransform final : public Engine::Component {
public:
    using SpriteList = std::vector<Ref<Engine::SpriteRenderer>>;

    /// Looks for them if it has none.
    const SpriteList& Sprites() { return sprites_.empty() ? FindSpriteComponents() : sprites_; }
    /// From then on each is fitted again as soon as its picture changes.
    const SpriteList& FindSpriteComponents();

    /// Measures the rectangle, and rescales the sprites if its size has changed.
    void UpdateBounds();
    void RescaleSprites();
    void UpdateScale(Engine::SpriteRenderer& sprite) const;
    /// By how much the picture must be stretched.
    Engine::Vec3 GetSpriteScale(const Engine::SpriteRenderer& sprite) const;

    float UpdateFrequency = 1;  // seconds between two measurements

private:
    void OnEnable() override { FindSpriteComponents(); }
    void OnLateUpdate() override;

    SpriteList sprites_;
    Engine::Vec2 transformSize_{0};
    Core::PeriodicCheck watch_;

    BOOST_DESCRIBE_CLASS(SpriteRectTransform, (Engine::Component), (UpdateFrequency), (), ())
};

}  // namespace View
