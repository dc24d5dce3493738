#include "assets/AssetManagerBehaviour.h"

#include "core/GameCore.h"
#include "engine/base/Clock.h"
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
    const double now = Engine::Clock::GameTime();
    if (now < updateNext_) return;
    updateNext_ = now + UpdateInterval;
    Updated.Raise();
}

void AssetManagerBehaviour::OnPause(bool paused) {
    (paused ? ApplicationPause : ApplicationUnPause).Raise();
}

}  // namespace Core
