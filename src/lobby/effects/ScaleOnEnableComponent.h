#pragma once

#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"

namespace View {

/// Grows its object each time it is shown.
class ScaleOnEnableComponent final : public Engine::Component {
public:
    float StartScale = 0.5f;
    float EndScale = 1;
    float Duration = 1;  // seconds

private:
    void OnEnable() override {
        Object().SetLocalScale(Engine::Vec3(StartScale));
        Engine::Tween::Scale(&Object(), EndScale, Duration);
    }

    BOOST_DESCRIBE_CLASS(ScaleOnEnableComponent, (Engine::Component), (StartScale, EndScale, Duration), (), ())
};

}  // namespace View
