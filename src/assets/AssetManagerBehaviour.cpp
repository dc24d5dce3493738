#include "assets/AssetManagerBehaviour.h"

#include "core/GameCore.h"
#include "engine/content/Scenes.h"

namespace Core {

std::shared_ptr<AssetBundlesManager> AssetManagerBehaviour::GetAssetManager() {
    return GameCore::Active() ? Game().AssetBundles : nullptr;
}

void AssetManagerBehaviour::OnCreate() {
    Engine::Service<Engine::Scenes>().SceneLoaded.Add(
        Bind(this, [this](const std::string&) { LevelWasLoaded.Raise(); }));
}

void AssetManagerBehaviour::OnUpdate() {
    if (pump_.IsDue(UpdateInterval)) Updated.Raise();
}

void AssetManagerBehaviour::OnPause(bool paused) {
    (paused ? ApplicationPause : ApplicationUnPause).Raise();
}

}  // namespace Core
