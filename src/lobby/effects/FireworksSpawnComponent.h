#pragma once

#include <string>
#include <vector>

#include "lobby/effects/BaseEffects.h"

namespace View {

/// Lets off its fireworks one after another, each once, when it starts.
class FireworksSpawnComponent final : public BaseEffects {
public:
    Routine Activate();
    void PlayInEditor() override { StartRoutine(Activate()); }

    /// Moves each firework at random, by at most these distances to the left, right, down and up.
    void Shuffle(float minX, float maxX, float minY, float maxY);
    void SetDefaultSound();

    // The least and the most.
    Engine::Vec2 FireworksDelay{1};  // seconds between two
    Engine::Vec2 Volume{1};          // a share of the player's effects volume

    /// Effects that play when they are shown.
    std::vector<Ref<SceneObject>> Fireworks;
    std::string FireworkSound;  // none if empty

private:
    void OnStart() override;
    void PlaySound() const;

    BOOST_DESCRIBE_CLASS(FireworksSpawnComponent, (BaseEffects),
                         (FireworksDelay, Volume, Fireworks, FireworkSound, Activate), (), ())
};

}  // namespace View
