#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace Core {

/// One request for a scene.
struct SceneSettings {
    std::string Name;
    bool IsAsyncLoad = false;          // a wish: the engine builds any scene between two frames
    bool IsShowSmallPreloader = true;  // the overlay
    /// If there is one and it is gone by the time the load's turn comes, the load is dropped.
    std::optional<Ref<Engine::Tracked>> Requester;

    bool IsCancelled() const { return Requester && !*Requester; }
};

/// What to do once a scene's objects are there.
using PostActions = std::vector<Callback<void()>>;

/// Loads scenes in turn with the action queues, covers the wait with an overlay, and broadcasts the scene events.
/// The game says where it wants to go through `LoadScene`.
class SceneController final : public Engine::Component {
public:
    static const std::string& CurrentSceneName();
    /// A slot or the hourly bonus; a bonus game is neither.
    static bool IsOnSlotScene();

    /// Queues the load behind the preload actions. "MainPreloader" alone loads at once, and they follow it.
    /// Does nothing for the active scene.
    void LoadScene(const SceneSettings& settings);
    /// If `sceneName` is the next scene to load, not counting "MainPreloader", runs `actions` before its SceneLoaded.
    void RunAfterLoad(std::string sceneName, PostActions actions);

    void ShowPreloader();
    void HidePreloader();
    bool IsPreloaderShown() const { return sceneLoader_ && sceneLoader_->IsActive(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void RequestScene(const std::string& name);
    void OnLoadFailed(const std::string& name);
    void OnActiveSceneChanged(const std::string& name);
    void OnSceneLoaded(const std::string& name);

    Ref<SceneObject> sceneLoader_;
    std::string awaitedScene_;
    PostActions afterLoad_;
};

}  // namespace Core
