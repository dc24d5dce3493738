/*
 * Connects the popup's buttons and sliders to login, support, sound and the stored preferences. A
 * slider's move goes through TakeVolume, which drops tiny changes, writes the others to the
 * preferences and makes sure that a save is due; the caller then applies the volume. The save
 * itself runs when the timer fires, and once more when the popup is destroyed.
 */
#include "lobby/popups/SettingsController.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "server/account/UserController.h"
#include "server/integrations/FacebookManager.h"
#include "server/integrations/HelpshiftManager.h"
#include "util/prefs/IPlayerPrefs.h"
#include "util/prefs/PlayerPrefsConst.h"

namespace View {

using namespace Core;

namespace {

constexpr float kSaveDelay = 10;  // seconds

}  // namespace

void SettingsController::OnStart() {
    if (!GameCore::Active()) return;
    BindButtons();
    BindSliders();
}

void SettingsController::OnDestroy() {
    // Changes may still be waiting for the timer, so they are saved here without the delay.
    if (GameCore::Active()) SaveChangesToPrefs();
    AbstractPopup::OnDestroy();
}

void SettingsController::BindButtons() {
    if (FacebookBtn && Game().User->HasSocialId()) {
        // An account that is already linked goes straight to the state after a login, and the
        // button gets no handlers.
        FacebookManagerOnOnSuccess();
    } else if (FacebookBtn) {
        FacebookBtn->OnDown.Add(ClickSound);
        FacebookBtn->OnClick.Add(FacebookManager::Login);
        FacebookManager::OnSuccess().Add(Bind(this, &SettingsController::FacebookManagerOnOnSuccess));
    }
    if (SupportBtn) {
        SupportBtn->OnDown.Add(ClickSound);
        SupportBtn->OnClick.Add(HelpshiftManager::StartService);
    }
    if (StoryModeToggle) StoryModeToggle->OnDown.Add(SwitchSound);
}

void SettingsController::BindSliders() {
    const IPlayerPrefs& prefs = *Game().PlayerPrefsManager;
    cachedSoundVolume_ = prefs.GetFloat(PlayerPrefsConst::SFXVolume, Sounds::SFXVolume);
    cachedMusicVolume_ = prefs.GetFloat(PlayerPrefsConst::MusicVolume, Sounds::MusicVolume);
    // The sliders are filled before the handlers are added, so that opening the popup does not
    // count as a change.
    SoundVolume->SetValue(cachedSoundVolume_);
    MusicVolume->SetValue(cachedMusicVolume_);
    SoundVolume->OnChanged.Add(Bind(this, &SettingsController::ChangeSfxVolume));
    MusicVolume->OnChanged.Add(Bind(this, &SettingsController::ChangeMusicVolume));
}

void SettingsController::FacebookManagerOnOnSuccess() {
    FacebookBtn->Object().SetActive(false);
    if (ProfileBtn) ProfileBtn->Object().SetActive(true);
}

void SettingsController::SwitchSound() {
    Sound().PlaySfx(Sounds::SwitchSfx);
}

void SettingsController::ChangeMusicVolume(float value) {
    // The cached volume is applied rather than the raw value, because TakeVolume may have rounded
    // it up to 1.
    if (TakeVolume(cachedMusicVolume_, value, PlayerPrefsConst::MusicVolume))
        Sound().SetMusicVolume(cachedMusicVolume_);
}

void SettingsController::ChangeSfxVolume(float value) {
    if (TakeVolume(cachedSoundVolume_, value, PlayerPrefsConst::SFXVolume)) Sound().SfxVolume = cachedSoundVolume_;
}

// Compares with the last accepted volume, not the last event, so small steps add up. If the
// tolerance were 0.05, a move from 0.50 to 0.53 would be refused, and going on to 0.56 accepted.
bool SettingsController::TakeVolume(float& volume, float value, std::string_view prefsKey) {
    // The very end of the slider always counts, or a slow drag would stop just short of silence.
    const bool isMuting = value == 0 && volume != 0;
    if (std::abs(volume - value) < VolumeCntrTolerance && !isMuting) return false;

    // Values within the tolerance of the top become exactly 1; with 0.05, that would turn 0.98
    // into 1.
    volume = value < 1 - VolumeCntrTolerance ? value : 1;
    Game().PlayerPrefsManager->SetFloat(prefsKey, volume);
    // A timer that is already waiting is kept, so a long drag does not ask for a save at each
    // step.
    if (!saveToPrefsDelay_ || saveToPrefsDelay_->IsDisposed()) {
        // The lambda captures nothing of the popup, so it can still run after the popup has gone.
        // Disposing the timer lets the next change start a new one.
        saveToPrefsDelay_ = Timers().DelayedCall(kSaveDelay, [](DisposableObject& timer) {
            timer.Dispose();
            SaveChangesToPrefs();
        });
    }
    return true;
}

void SettingsController::SaveChangesToPrefs() {
    Game().PlayerPrefsManager->Save();
}

}  // namespace View
