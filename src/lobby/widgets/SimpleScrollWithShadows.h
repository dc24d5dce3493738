#pragma once

#include "engine/objects/Component.h"

namespace Engine {
class ScrollArea;
}

namespace View {

/// Grows a shadow at each edge of its object's scroll area while there is more content beyond that edge.
class SimpleScrollWithShadows final : public Engine::Component {
public:
    /// The length of the view along its axis.
    float RectMainSize() const;
    /// How far the content has been scrolled from its start.
    float GetCorrectedContentShift() const;

    // Optional. Their x scale runs from 0 to 1.
    Ref<SceneObject> LeftShadow;
    Ref<SceneObject> RightShadow;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Engine::ScrollArea> scroll_;

    BOOST_DESCRIBE_CLASS(SimpleScrollWithShadows, (Engine::Component), (LeftShadow, RightShadow), (), ())
};

}  // namespace View
