/*
 * Turns each destination into a `SceneSettings` and passes it to the scene controller. Built-in
 * scenes go there directly. For a slot, bonus game or hourly bonus that is not built in, the fetch
 * is put into the post actions and "MainPreloader" is loaded, whose own post-load pass then runs
 * it: find the bundle, get its scenes, load the one asked for. A request that depends on a slot
 * builder carries it as its requester, and is dropped when the builder is gone.
 */
#include "core/scenes/LoadScene.h"

#include "assets/AssetBundlesManager.h"
#include "assets/SceneBundle.h"
#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/GameScenes.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Scenes.h"
#include "features/missions/MissionsManager.h"
#include "lobby/popups/DisconnectPopup.h"
#include "slots/engine/control/SlotBuilder.h"
#include "slots/engine/control/SlotMain.h"

namespace Core::LoadScene {
namespace {

void Load(const SceneSettings& settings) {
    Game().SceneController->LoadScene(settings);
}

void LoadBuiltInOrFromAsset(const SceneSettings& settings, PostActions postActions = {}) {
    if (!HasSceneCached(settings.Name)) return LoadSceneFromAsset(settings, std::move(postActions));
    // Set before the load, and even when the list is empty, since that replaces actions still
    // waiting from an earlier request.
    Game().SceneController->RunAfterLoad(settings.Name, std::move(postActions));
    Load(settings);
}

void BuildAndLoad(const std::string& sceneName, const std::string& promoId, PostActions postActions = {}) {
    if (sceneName == SceneController::CurrentSceneName()) return;
    // The builder stands for the request: an empty one counts as cancelled from the start.
    const Ref<Engine::Tracked> builder = SlotsEngine::SlotBuilder::Build(promoId);
    LoadBuiltInOrFromAsset({.Name = sceneName, .Requester = builder}, std::move(postActions));
}

void EndMission() {
    if (Game().MissionsManager->IsMission()) Game().MissionsManager->Clear();
}

std::shared_ptr<SceneBundle> FindBundle(const std::string& sceneName) {
    const std::string assetId = AssetBundlesManager::GetSceneAssetId(sceneName);
    const AssetBundlesManager& registry = *Game().AssetBundles;
    if (!registry.GetBundle(assetId)) Events().Broadcast(AppEvents::SceneAssetNotFound);  // a feature may add it now
    return registry.GetBundle<SceneBundle>(assetId);
}

void ReportUnlessLoaded(bool success) {
    if (!success) Game().OnError(AppFail::AssetsLoading, "No scene");
}

/// Says that the machine could not be loaded rather than that the signal was lost, and goes back to the lobby too.
void ReportDamaged() {
    PopupManager::AddPopup<View::DisconnectPopup>(View::DisconnectPopup::NotLoadedPopup);
    Game().OnError(AppFail::AssetsLoading, "Damaged bundle");
}

void LoadAssetSceneInternal(const SceneSettings& settings) {
    const Ref bundle = FindBundle(settings.Name).get();
    if (!bundle) return Game().OnError(AppFail::AssetsLoading, "No bundle");

    // In two steps, because the request may be withdrawn during the download.
    bundle->GetScenes(Bind(&Game(), [=](const SceneBundle::ScenePaths& scenes) {
        // A withdrawn request ends quietly, without an error or a popup.
        if (settings.IsCancelled()) return;
        if (scenes) return bundle->LoadScene(settings.Name, &ReportUnlessLoaded);
        bundle->IsDamaged() ? ReportDamaged() : ReportUnlessLoaded(false);
    }));
}

}  // namespace

void MainPreloader() {
    Sound().FadeOutMusic(0, 0);
    Load({.Name = std::string(GameScenes::MainPreloader), .IsShowSmallPreloader = false});
}

void Lobby() {
    // No paid spin starts once the player has asked to leave: the mission and its free bet end now.
    if (SlotsEngine::SlotMain::Active()) SlotsEngine::SlotMain::Instance()->StopPaidSpins();
    EndMission();
    Load({.Name = std::string(GameScenes::Lobby)});
}

void ReloadLobby() {
    EndMission();
    Game().Relogin();
}

// Asks the controller directly, with no look for a bundle, so the engine itself must be able to
// load this scene.
void Freemode() {
    Load({.Name = std::string(GameScenes::Freemode), .IsAsyncLoad = true});
}

void BonusRoom() {
    Load({.Name = std::string(GameScenes::BonusRoom), .IsAsyncLoad = true});
}

// For "X" the scene is "Slot_X" and the promo id stays "X".
void Slot(const std::string& slotName) {
    BuildAndLoad(std::string(GameScenes::SlotPrefix) + slotName, slotName);
}

// Has no builder and so no requester: `IsCancelled` stays false for it.
void BonusGame(const std::string& slotName) {
    LoadBuiltInOrFromAsset({.Name = std::string(GameScenes::BonusGamePrefix) + slotName});
}

// No prefix is added: `bonusName` must already contain "HourlyBonus_" for
// `SceneController::IsOnSlotScene` to count the scene.
void HourlyBonus(const std::string& bonusName, PostActions postActions) {
    BuildAndLoad(bonusName, bonusName, std::move(postActions));
}

bool HasSceneCached(std::string_view sceneName) {
    return Engine::Scenes::IsBuiltIn(sceneName);
}

void LoadSceneFromAsset(const SceneSettings& settings, PostActions postActions) {
    // These actions outlast the stop at "MainPreloader", whose load leaves them waiting.
    Game().SceneController->RunAfterLoad(settings.Name, std::move(postActions));
    CoreActions& queues = *Game().CoreActions;
    // Preload actions that still wait move over first, so they come before the fetch.
    queues.ShiftPreloadActions();
    queues.PostActions.Add(Unowned([settings] {
        if (!settings.IsCancelled()) LoadAssetSceneInternal(settings);
    }));
    if (SceneController::CurrentSceneName() != GameScenes::MainPreloader) return MainPreloader();
    // When the preloader is already on screen, the queue has to be started here; with a pass under
    // way the fetch is left to it.
    if (!queues.IsPassRunning()) queues.ProcessPostLoadActions();  // no scene change will start one
}

}  // namespace Core::LoadScene
