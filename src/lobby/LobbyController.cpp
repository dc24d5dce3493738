/*
 * Wires the lobby's buttons on creation and, on start, brings the lobby to life: music, map,
 * gifts, consent, cheat panels, then the signal to the features. Without a running game, a server
 * and a user the start does nothing, though the buttons are already bound. Consent is kept in the
 * player's preferences, which decide whether the popup is asked for again.
 */
#include "lobby/LobbyController.h"

#include "core/GameConfig.h"
#include "core/events/AppEvents.h"
#include "core/events/EventManager.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LoadScene.h"
#include "engine/widgets/Button.h"
#include "features/missions/MissionsManager.h"
#include "lobby/ClickSound.h"
#include "lobby/layout/GridSystem.h"
#include "lobby/map/MapAnchorController.h"
#include "lobby/popups/GdprPopup.h"
#include "lobby/popups/GiftPopup.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"
#include "slots/view/cheats/MainCheatPanel.h"
#include "slots/view/cheats/MissionCheatPanel.h"
#include "util/prefs/IPlayerPrefs.h"
#include "util/prefs/PlayerPrefsConst.h"

namespace View {

using namespace Core;

namespace {

constexpr float kMusicFadeSeconds = 0.5f;

void RememberConsent() {
    // `AskForConsent` takes any value but 0 as agreement. It is saved at once, so the answer does
    // not wait for some later write.
    Game().PlayerPrefsManager->SetInt(PlayerPrefsConst::GDPR, 1);
    Game().PlayerPrefsManager->Save();
}

void AskForConsent() {
    // A missing preference reads as 0, so the question comes back at each start of the lobby until
    // the player agrees.
    if (Game().PlayerPrefsManager->GetInt(PlayerPrefsConst::GDPR, 0) != 0) return;
    // One that is already open must not be doubled.
    if (PopupManager::HasPopup<GdprPopup>()) return;
    PopupManager::AddPopup<GdprPopup>()->OnAgreed.Add(&RememberConsent);
}

}  // namespace

void LobbyController::UpdateView(bool scrollView) {
    PlanetsView->RenderPlanets(Game().MissionsManager->Planets, scrollView);
    ShowGifts();
}

void LobbyController::ShowGifts() {
    // `Active` is tested first, so `Game` is not reached in a scene shown without the game.
    if (!GameCore::Active() || Game().Server->AvailableGifts.empty()) return;
    // The list is left as it is here; showing a gift does not remove it from the front.
    PopupManager::AddPopup<GiftPopup>()->Show(Game().Server->AvailableGifts.front());
}

void LobbyController::ClickSound() {
    PlayClickSound();
}

void LobbyController::ClickSoundBonusDown() {
    Sound().PlaySfx(Sounds::BonusBtnDownSfx, {.InterruptType = SoundInterruptType::Interrupt});
}

void LobbyController::ClickSoundBonusUp() {
    Sound().PlaySfx(Sounds::BonusBtnUpSfx, {.InterruptType = SoundInterruptType::Interrupt});
}

void LobbyController::OnBonusClicked() {
    LoadScene::BonusRoom();
}

Ref<GridSystem> LobbyController::LobbyGrid() const {
    return Object().Find<GridSystem>();
}

void LobbyController::OnCreate() {
    GoButton->OnDown.Add(&ClickSound);
    BonusButton->OnDown.Add(&ClickSoundBonusDown);
    BonusButton->OnRelease.Add(&ClickSoundBonusUp);
    BonusButton->OnClick.Add(&OnBonusClicked);
}

void LobbyController::OnStart() {
    // The order matters: `Game` is used once `Active` has said there is one.
    if (!GameCore::Active() || !Game().Server || !Game().User) return;

    Sound().DoMusicCrossFade(Sounds::LobbyMusic, kMusicFadeSeconds, LobbyMusicPrefferedVolume, 0);
    UpdateView(false);
    // To the server the flag means "has been shown the notice"; only the preference records agreement.
    Game().User->SetGDPR(true);
    AskForConsent();
    if (GameConfig::EnableCheats()) AddCheatPanels();
    // This is the one place in the class that sends the event, so if the missions are busy the
    // features do not hear it from here until the lobby starts again.
    if (!Game().MissionsManager->InLobbyActions()) Events().Broadcast(AppEvents::FeatureFirstShowAvailable);
}

void LobbyController::AddCheatPanels() {
    Object().Add<SlotsEngine::MainCheatPanel>();
    Object().Add<SlotsEngine::MissionCheatPanel>();
}

}  // namespace View
