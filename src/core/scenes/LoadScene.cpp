#include "core/scenes/LoadScene.h"

#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/scenes/GameScenes.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Scenes.h"

namespace Core::LoadScene {
namespace {

void Load(const SceneSettings& settings) {
    Game().SceneController->LoadScene(settings);
}

void LoadBuiltInOrFromAsset(const std::string& sceneName, PostActions postActions = {}) {
    if (!HasSceneCached(sceneName)) return LoadSceneFromAsset({.Name = sceneName}, std::move(postActions));
    Game().SceneController->RunAfterLoad(sceneName, std::move(postActions));
    Load({.Name = sceneName});
}

void LoadAssetSceneInternal(const std::string& /*sceneName*/) {
    Game().OnError(AppFail::AssetsLoading, "No bundle");
}

}  // namespace

void MainPreloader() {
    Sound().FadeOutMusic(0, 0);
    Load({.Name = std::string(GameScenes::MainPreloader), .IsShowSmallPreloader = false});
}

void Lobby() {
    Load({.Name = std::string(GameScenes::Lobby)});
}

void ReloadLobby() {
    Game().Relogin();
}

void Freemode() {
    Load({.Name = std::string(GameScenes::Freemode), .IsAsyncLoad = true});
}

void BonusRoom() {
    Load({.Name = std::string(GameScenes::BonusRoom), .IsAsyncLoad = true});
}

void Slot(const std::string& slotName) {
    const std::string sceneName = std::string(GameScenes::SlotPrefix) + slotName;
    if (sceneName == SceneController::CurrentSceneName()) return;
    LoadBuiltInOrFromAsset(sceneName);
}

void BonusGame(const std::string& slotName) {
    LoadBuiltInOrFromAsset(std::string(GameScenes::BonusGamePrefix) + slotName);
}

void HourlyBonus(const std::string& bonusName, PostActions postActions) {
    LoadBuiltInOrFromAsset(bonusName, std::move(postActions));
}

bool HasSceneCached(std::string_view sceneName) {
    return Engine::Scenes::IsBuiltIn(sceneName);
}

void LoadSceneFromAsset(const SceneSettings& settings, PostActions postActions) {
    Game().SceneController->RunAfterLoad(settings.Name, std::move(postActions));
    Game().CoreActions->PostActions.Add(Unowned([name = settings.Name] { LoadAssetSceneInternal(name); }));
    MainPreloader();
}

}  // namespace Core::LoadScene
