#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/ViewAnchor.h"

namespace View {

/// How `AutoCameraScale` enlarges its object on tall screens.
struct ScaleData {
    Engine::Vec3 DefaultScale{1};
    float ScaleFactor = 1;       // of x and y, and of the offset
    float Proportion = 0;        // height over width, as last measured
    float MaxProportion = 0.6f;  // anything above is tall: 4:3 is, 16:9 is not
};
BOOST_DESCRIBE_STRUCT(ScaleData, (), (DefaultScale, ScaleFactor, MaxProportion))

/// Pins its object to a corner, an edge or the middle of a camera's view, and enlarges it on tall screens.
class AutoCameraScale final : public Engine::Component {
public:
    /// Happens at the start and before every drawing. Without a camera it does nothing.
    void UpdateTransform();
    void ForceUpdateTransform() { UpdateTransform(); }

    ScaleData Scale;
    Engine::AnchorPoint AnchorPoint = Engine::AnchorPoint::UpperLeft;
    Engine::Vec2 AnchorOffsetPixels{0};
    /// To the design area rather than to all that the window shows.
    bool AnchorToNativeBounds = false;
    Ref<Engine::Camera> AnchorCamera;

private:
    static constexpr int kNoAnchor = -1;

    void OnCreate() override;
    void OnStart() override { UpdateTransform(); }
    void OnLateUpdate() override { UpdateTransform(); }

    // The older way for a scene to give the point, by its number from the upper left, and the camera, by its object.
    int anchor_ = kNoAnchor;
    Ref<SceneObject> spriteCamera_;

    BOOST_DESCRIBE_CLASS(AutoCameraScale, (Engine::Component),
                         (Scale, AnchorPoint, AnchorOffsetPixels, AnchorToNativeBounds, AnchorCamera), (),
                         (anchor_, spriteCamera_))
};

}  // namespace View
