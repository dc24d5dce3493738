#pragma once

#include "engine/objects/Component.h"

namespace View {

/// A layout aid: measures its object, and marks a point and a box.
class TestObjectSize final : public Engine::Component {
public:
    /// Of its renderer, else of its camera's view, else of its anchored rectangle; otherwise empty.
    Engine::Rect GetOwnBounds() const;
    /// As large as `parent` together with all that is visible on and below the object, around `parent`'s centre.
    Engine::Rect GetBoundsWithChildren(const Engine::Rect& parent) const;

    bool ShowGizmos = false;  // marks `Position`
    bool ShowBorder = false;  // outlines `Bounds`
    Engine::Vec3 Position{0};
    Engine::Rect Bounds;

private:
    void OnLateUpdate() override;

    BOOST_DESCRIBE_CLASS(TestObjectSize, (Engine::Component), (ShowGizmos, ShowBorder, Position, Bounds), (), ())
};

}  // namespace View
