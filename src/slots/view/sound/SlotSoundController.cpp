/*
 * Chooses between two music themes from the free-spin state whenever a step starts or a spin ends.
 * Init subscribes both handlers, and each of them goes through PlayTheme, which crossfades only
 * when currentState_ changes.
 */
#include "slots/view/sound/SlotSoundController.h"

#include "core/sound/SoundManager.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"

namespace SlotsEngine {
namespace {

bool AreFreespinsOver() {
    const FreespinModel& freespins = SlotMainData::Instance()->FreespinModel();
    // Free spins that are still counted while the mode is off give false, so the music stays as it
    // is.
    return !freespins.IsFreespins && freespins.Freespins() == 0;
}

}  // namespace

void SlotSoundController::Init() {
    Sounds.LoadSounds();
    PlayTheme(MusicState::MainTheme);

    SlotStateMachine& machine = *SlotMain::Instance()->StateMachine;
    machine.Subscribe(SlotStates::STARTING, Bind(this, &SlotSoundController::StartSoundtrack));
    machine.Subscribe(SlotStates::FINAL_STEP, Bind(this, &SlotSoundController::FadeSoundtrack));
}

void SlotSoundController::OnDestroy() {
    Sounds.UnLoadSounds();
    Sounds.PauseSoundtrack();
}

void SlotSoundController::StartSoundtrack() {
    if (SlotMainData::Instance()->FreespinModel().IsFreespins) {
        PlayTheme(MusicState::FSTheme);
    } else if (currentState_ == MusicState::Idle || AreFreespinsOver()) {
        PlayTheme(MusicState::MainTheme);
    }
}

void SlotSoundController::FadeSoundtrack() {
    if (!FadeMusicOnSpin && AreFreespinsOver()) PlayTheme(MusicState::MainTheme);
}

void SlotSoundController::PlayTheme(MusicState theme) {
    // The state is replaced before FadeDuration reads it, so the fade lasts as long as the new
    // theme asks.
    if (std::exchange(currentState_, theme) == theme) return;
    const std::string_view music = theme == MusicState::FSTheme ? SlotSoundIds::MusicFS : SlotSoundIds::Music;
    Core::Sound().DoMusicCrossFade(music, FadeDuration(), Sounds.MusicVolume, 0);
}

}  // namespace SlotsEngine
