/*
 * Carries a request through the queues and reacts to the engine's answers. A load waits in the
 * preload queue and asks the engine at its turn. The change of the active scene then takes the
 * overlay away, and the finished load fills and starts the post-load queue. Only one set of
 * actions can wait for a scene, in `awaitedScene_` and `afterLoad_`.
 */
#include "core/scenes/SceneController.h"

#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/events/AppEvents.h"
#include "core/scenes/GameScenes.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/reflect/Instantiate.h"

namespace Core {
namespace {

constexpr std::string_view kSceneLoaderTemplateName = "Loaders/BlackLoader";

Engine::Scenes& Scenes() {
    return Engine::Service<Engine::Scenes>();
}

CoreActions& Queues() {
    return *Game().CoreActions;
}

}  // namespace

const std::string& SceneController::CurrentSceneName() {
    return Scenes().ActiveName();
}

bool SceneController::IsOnSlotScene() {
    // Looks anywhere in the name, not only at its start: "Slot_X" counts, "BG_X" does not.
    const auto nameHas = [](std::string_view part) { return CurrentSceneName().find(part) != std::string::npos; };
    return nameHas(GameScenes::SlotPrefix) || nameHas(GameScenes::HourlyBonusPrefix);
}

void SceneController::LoadScene(const SceneSettings& settings) {
    if (!IsAlive() || settings.Name == CurrentSceneName()) return;
    // The overlay goes up before the queue runs, so it covers the preload actions too.
    if (settings.IsShowSmallPreloader && CurrentSceneName() != GameScenes::MainPreloader) ShowPreloader();

    if (settings.Name == GameScenes::MainPreloader) {
        Queues().ShiftPreloadActions();
        return RequestScene(settings.Name);
    }
    Queues().PreloadActions.Add(Bind(this, [this, settings] {
        if (!settings.IsCancelled()) RequestScene(settings.Name);
    }));
    Queues().ProcessPreloadActions();
}

// A second call replaces a set that still waits, and an empty list drops it.
void SceneController::RunAfterLoad(std::string sceneName, PostActions actions) {
    awaitedScene_ = std::move(sceneName);
    afterLoad_ = std::move(actions);
}

void SceneController::ShowPreloader() {
    if (sceneLoader_) sceneLoader_->SetActive(true);
}

void SceneController::HidePreloader() {
    if (sceneLoader_) sceneLoader_->SetActive(false);
}

void SceneController::OnCreate() {
    const auto source = Engine::Resources::FindTemplate(kSceneLoaderTemplateName);
    // Without the template an empty object takes its place, so `IsPreloaderShown` still works as a
    // flag.
    sceneLoader_ = source ? Engine::Instantiate(source) : SceneObject::Create("SceneLoader");
    GameCore::AddKeepAcrossScenes(*sceneLoader_);
    HidePreloader();

    // The preloader stands before every downloaded scene, which shares the lobby's top panel and buttons; and the
    // player goes back to the machine that he has left for the lobby more often than to any other.
    Scenes().SetRole(std::string(GameScenes::MainPreloader), Engine::SceneRole::Between);
    Scenes().SetRole(std::string(GameScenes::Lobby), Engine::SceneRole::Between);
    Scenes().ActiveSceneChanged.Add(Bind(this, &SceneController::OnActiveSceneChanged));
    Scenes().SceneLoaded.Add(Bind(this, &SceneController::OnSceneLoaded));
    Scenes().LoadFailed.Add(Bind(this, &SceneController::OnLoadFailed));
    // An abandoned pass may bring no scene change that would hide the overlay.
    Queues().OnPassAbandoned.Add(Bind(this, &SceneController::HidePreloader));
}

void SceneController::OnDestroy() {
    // Kept across scenes, it would otherwise outlive this component.
    if (sceneLoader_) sceneLoader_->DestroyNow();
}

void SceneController::RequestScene(const std::string& name) {
    // A refusal on the spot ends in the same handler as a `LoadFailed` signal.
    if (!Scenes().Load(name)) OnLoadFailed(name);
}

// Such as a bundle's scene that was made for a later version of the game.
void SceneController::OnLoadFailed(const std::string& /*name*/) {
    HidePreloader();
    Game().OnError(AppFail::AssetsLoading, "No scene");
}

void SceneController::OnActiveSceneChanged(const std::string& name) {
    // Listeners are told before the overlay is taken away.
    Events().Broadcast(AppEvents::SceneChanged, name);
    HidePreloader();
}

void SceneController::OnSceneLoaded(const std::string& name) {
    CoreActionsList& queue = Queues().PostActions;
    if (name != GameScenes::MainPreloader) {
        // The list is emptied whatever scene has loaded: actions waiting for "Slot_X" are dropped
        // when "Lobby" comes first.
        for (const Callback<void()>& action : std::exchange(afterLoad_, {})) {
            if (name == awaitedScene_) queue.Add(action);
        }
    }
    queue.Add(Bind(this, [name] { Events().Broadcast(AppEvents::SceneLoaded, name); }));
    Queues().ProcessPostLoadActions();
}

}  // namespace Core
