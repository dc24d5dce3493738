#pragma once

#include <string>

#include "core/animation/BaseAnimationComponent.h"

namespace Engine {
class ClipPlayer;
}

namespace Core {

/// Plays the clips of its object's clip player by name, on a figure made of sprites.
class SkeletalAnimation final : public BaseAnimationComponent {
public:
    /// The first clip, for `TimeLimit`. False without a player or a clip.
    bool Play() override;
    bool Stop() override;

    // These two start no timer, and do nothing for an unknown name.

    /// Fades it in over whatever is playing; it loops if `IsLoop`.
    void PlayByName(const std::string& animName);
    /// From its first frame.
    void PlayOnce(const std::string& animName);

    /// The last name that `PlayByName` played.
    const std::string& SelectedAnim() const { return selectedAnim_; }

    float FadeInTime = 0.25f;  // seconds

private:
    void OnCreate() override;

    Ref<Engine::ClipPlayer> armatureAnim_;
    std::string selectedAnim_;

    BOOST_DESCRIBE_CLASS(SkeletalAnimation, (BaseAnimationComponent), (FadeInTime, PlayByName, PlayOnce), (), ())
};

}  // namespace Core
