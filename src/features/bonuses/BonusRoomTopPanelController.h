#pragma once

#include <array>

#include "engine/motion/Sequence.h"
#include "engine/objects/Component.h"
#include "engine/objects/Routine.h"

namespace Features {

/// The bonus room's intro: the shield drops in and bounces, and four pairs of tiles slide outwards one after another.
class BonusRoomTopPanelController final : public Engine::Component {
public:
    static constexpr size_t kTilePairs = 4;

    Ref<SceneObject> TopShield;
    /// Outermost first.
    std::array<Ref<SceneObject>, kTilePairs> LeftTiles;
    std::array<Ref<SceneObject>, kTilePairs> RightTiles;
    float duration = 0.5f;  // seconds: the shield's fall
    // Seconds into the intro at which each pair starts.
    float FirstTileDuration = 0.5f;
    float SecondTileDuration = 0.6f;
    float ThirdTileDuration = 0.7f;
    float FourthTileDuration = 0.8f;

    const Engine::Sequence& TweenSequence() const { return sequence_; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine PlayIntro();

    Engine::Sequence sequence_;

    BOOST_DESCRIBE_CLASS(BonusRoomTopPanelController, (Engine::Component),
                         (TopShield, LeftTiles, RightTiles, duration, FirstTileDuration, SecondTileDuration,
                          ThirdTileDuration, FourthTileDuration),
                         (), ())
};

}  // namespace Features
