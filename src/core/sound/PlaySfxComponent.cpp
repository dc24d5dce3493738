#include "core/sound/PlaySfxComponent.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "core/timers/IDelayedCallService.h"

namespace Core {

void PlaySfxComponent::OnEnable() {
    if (!Sound || !GameCore::Active()) return;
    if (StartDelay <= 0) return Play();
    delayObject_ = Timers().DelayedCall(StartDelay, Bind(this, &PlaySfxComponent::Play));
}

void PlaySfxComponent::OnDisable() {
    if (delayObject_) std::exchange(delayObject_, nullptr)->Dispose();
    if (Sound && GameCore::Active()) Core::Sound().StopSfx(Sound->Name());
}

void PlaySfxComponent::Play() {
    Core::Sound().PlaySfx(Sound);
}

}  // namespace Core
