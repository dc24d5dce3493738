#pragma once

#include "engine/objects/Component.h"

namespace Engine {

/// Looks at the world from its object's position, which is the centre of the view; one unit is one design pixel.
/// At (960, 540) it shows the design area.
class Camera final : public Component {
public:
    static constexpr Color kDefaultBackground{0.043f, 0.016f, 0.188f};

    /// The camera that was enabled last; empty when there is none.
    static Ref<Camera> Main();

    /// What is on screen: the main camera's view, or without one the view around the design area.
    static Rect VisibleWorld();

    Rect WorldRect() const;
    /// In design pixels, as all screen positions are.
    Vec2 PixelSize() const;
    /// Half the view's height.
    float OrthographicSize() const { return PixelSize().y / 2; }

    /// z is the distance from the camera.
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    /// x and y are fractions of the view.
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;

    Color Background = kDefaultBackground;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 LowerLeft() const;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (Background), (), ())
};

}  // namespace Engine
