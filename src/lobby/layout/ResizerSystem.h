#pragma once

#include "core/timers/PeriodicCheck.h"
#include "engine/objects/Component.h"

namespace View {

/// Scales its object until it covers the camera's view, or the anchored rectangle of its parent. Covering crops, so
/// it suits backdrops; anything else wants a `CustomScale`.
class ResizerSystem final : public Engine::Component {
public:
    /// Fits at once. By itself it does so at the end of its first frame and within `UpdateInterval` of a change.
    void UpdateResolution();

    bool UseSafeArea = false;
    float CustomScale = 0;  // a fixed scale, if above 0
    Engine::Vec2 BaseResolution{1920, 1100};
    /// Where the object goes, in fractions of the box from its lower left; also the pivot of its own rectangle.
    Engine::Vec2 Anchor{0.5f};
    float UpdateInterval = 1;  // seconds
    bool ShowGizmos = false;   // outlines the box; a scene always starts without
    /// Set it after changing a field: the next check then fits again.
    bool IsModified = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Routine CreateBounds();
    void FitTo(Engine::Vec2 size);

    Engine::Vec2 resolution_{0};  // the camera's or the parent's size at the last fit
    Engine::Rect cameraBounds_;   // in the world
    Core::PeriodicCheck watch_;

    BOOST_DESCRIBE_CLASS(ResizerSystem, (Engine::Component),
                         (UseSafeArea, CustomScale, BaseResolution, Anchor, UpdateInterval, ShowGizmos), (), ())
};

}  // namespace View
