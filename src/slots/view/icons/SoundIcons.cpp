/*
 * Lets icons of one kind share a single sound, through a set of the kinds that have already
 * played. `Animate` adds a kind to the set, while stopping, initialising or destroying an icon of
 * that kind removes it and cuts the sound. Scatters pick their kind by the place of their id in
 * the machine's list.
 */
#include "slots/view/icons/SoundIcons.h"

#include <set>

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "slots/engine/SlotMainData.h"

namespace SlotsEngine {

struct BaseSoundIcon::PlayedKinds : std::set<Kind> {};

float BaseSoundIcon::Animate(AnimationTypes animType, bool loop) {
    const Voice voice = CurrentVoice();
    // The insertion succeeds only for the first icon of a kind, so three bonus icons animating
    // together start one sound. While the sound is already playing, the set is left alone.
    if (!Core::Sound().SfxIsPlaying(voice.Sound) && Engine::Service<PlayedKinds>().insert(voice.Kind).second) {
        Core::Sound().PlaySfx(voice.Sound);
    }
    return BaseReelIcon::Animate(animType, loop);
}

void BaseSoundIcon::StopAnimation(AnimationTypes animType) {
    ReInitSound();
    BaseReelIcon::StopAnimation(animType);
}

void BaseSoundIcon::OnDestroy() {
    ReInitSound();
    BaseReelIcon::OnDestroy();
}

void BaseSoundIcon::Init() {
    BaseReelIcon::Init();
    ReInitSound();
}

void BaseSoundIcon::ReInitSound() {
    const Voice voice = CurrentVoice();
    Engine::Service<PlayedKinds>().erase(voice.Kind);
    // The kind is forgotten in any case, but the sound manager is asked only while the game core
    // is active.
    if (Core::GameCore::Active() && Core::Sound().SfxIsPlaying(voice.Sound)) Core::Sound().StopSfx(voice.Sound);
}

void IconScatter::ReInitIcon() {
    const std::vector<int>& scatters = SlotMainData::Instance()->SlotModel->AdditionalConfig.SpecialIcons.ScatterIcons;
    const auto isScatter = [&](size_t nth) { return nth < scatters.size() && scatters[nth] == IconId(); };
    if (isScatter(0)) {
        IconType = ScatterType::One;
    } else if (isScatter(1)) {
        // An id in neither place keeps the type it had.
        IconType = ScatterType::Two;
    }
    BaseSoundIcon::ReInitIcon();
}

auto IconScatter::CurrentVoice() const -> Voice {
    if (IconType == ScatterType::One) return {Kind::ScatterOne, SoundScatterOne};
    return {Kind::ScatterTwo, SoundScatterTwo};
}

}  // namespace SlotsEngine
