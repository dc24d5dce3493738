/*
 * Hides the fireworks on start, then runs a routine that shows them in turn, with a sound and a
 * random pause after each.
 */
#include "lobby/effects/FireworksSpawnComponent.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"
#include "engine/base/Random.h"

namespace View {

using namespace Engine;

Routine FireworksSpawnComponent::Activate() {
    // The routine sleeps between fireworks, so it walks a copy; a change to the list meanwhile
    // cannot upset the loop.
    for (const Ref<SceneObject>& firework : std::vector(Fireworks)) {
        // Off and on again, so that one already showing plays from the start.
        firework->SetActive(false);
        firework->SetActive(true);
        PlaySound();
        co_await Seconds(Random::Range(FireworksDelay.x, FireworksDelay.y));
    }
}

void FireworksSpawnComponent::Shuffle(float minX, float maxX, float minY, float maxY) {
    for (const Ref<SceneObject>& firework : Fireworks) {
        const Vec3 at = firework->Position();
        // From x = 10, with `minX` 2 and `maxX` 3, it lands between 8 and 13. Depth is reset to 0.
        firework->SetPosition(Vec3{at.x + Random::Range(-minX, maxX), at.y + Random::Range(-minY, maxY), 0});
    }
}

void FireworksSpawnComponent::SetDefaultSound() {
    FireworkSound = Core::Sounds::FireworksSfx;
}

void FireworksSpawnComponent::OnStart() {
    for (const Ref<SceneObject>& firework : Fireworks) firework->SetActive(false);
    StartRoutine(Activate());
}

void FireworksSpawnComponent::PlaySound() const {
    if (FireworkSound.empty() || !Core::GameCore::Active()) return;
    Core::SoundManager& sound = Core::Sound();
    sound.PlaySfx(FireworkSound, {.Volume = Random::Range(Volume.x, Volume.y) * sound.SfxVolume});
}

}  // namespace View
