#include "core/Initializer.h"

#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/events/AppEvents.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/SceneController.h"
#include "engine/content/Scenes.h"

namespace Core {
namespace {

constexpr double kWaitDelay = 1;  // seconds
constexpr int kLobbyChecks = 30;

/// Remembers the lobby's arrival, since a quick player has left it again by the next check.
struct LobbyWatch : Engine::Tracked {
    LobbyWatch() { Events().AddListener(AppEvents::SceneChanged, Bind(this, &LobbyWatch::OnSceneChanged)); }
    void OnSceneChanged(const std::string& scene) { HasShown |= scene == GameScenes::Lobby; }

    bool HasShown = false;
};

// No member of the initializer, which goes with its scene half-way through.
Routine LoadLobby() {
    co_await Seconds(kWaitDelay);
    LobbyWatch lobby;
    Engine::Service<Engine::Scenes>().Load(GameScenes::Lobby);
    for (int check = 0; check < kLobbyChecks; ++check) {
        if (lobby.HasShown) co_return;
        co_await Seconds(kWaitDelay);
    }
    Game().OnDisconnect();
}

}  // namespace

void Initializer::OnCreate() {
    if (GameCore::Active()) return;
    if (SceneController::CurrentSceneName() != GameScenes::MainPreloader) {
        Engine::Service<Engine::Scenes>().Load(GameScenes::MainPreloader);
        return;
    }
    GameCore::CreateSingleton();
    Game().CoreActions->PostActions.AddRoutine(LoadLobby());
}

}  // namespace Core
