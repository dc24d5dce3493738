#pragma once

#include "core/animation/BaseAnimationComponent.h"

namespace Engine {
class ClipPlayer;
}

namespace Core {

/// Plays the first clip of its object's clip player. It completes after `TimeLimit`, even one of 0: a longer clip is
/// cut short and a shorter one holds its last pose.
class ClipAnimation final : public BaseAnimationComponent {
public:
    /// False without a player or a clip.
    bool Play() override;
    bool Stop() override;

    /// In seconds.
    float ClipLength() const;

private:
    void OnCreate() override;
    void OnComplete() override;

    Ref<Engine::ClipPlayer> animation_;

    BOOST_DESCRIBE_CLASS(ClipAnimation, (BaseAnimationComponent), (), (), ())
};

}  // namespace Core
