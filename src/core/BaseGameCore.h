#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/base/CoreSingleton.h"
#include "core/events/AppFail.h"

namespace Core {

// Nearly every file includes this one, so it only names the services.
enum class AppEvents;
template <class TEventType>
class EventManager;
class CoreActions;
class ICrashLogger;
class IDelayedCallService;
class IFileSystemApi;
class IPlayerPrefs;
class SceneController;
class ServerConnector;
class ServerManager;
class ServerSyncService;
class SoundManager;
class UserController;

/// The application object's frame: it makes the common services, runs start-up, and turns failures, pauses and
/// relogins into what `TCore` does about them. It lives from "MainPreloader" until a relogin replaces it.
template <class TCore>
class BaseGameCore : public CoreSingleton<TCore> {
public:
    /// Stops start-up and shows the failure. `description` is for the reader of the calling code only.
    void OnError(AppFail reason, std::string_view description = {});
    void OnDisconnect();

    /// Destroys the core and its services at once and starts the game anew. It may be called from anywhere.
    void Relogin();
    bool IsRelogin() const { return isRelogin_; }
    /// Something has failed, so a start-up still under way will not go on to the lobby.
    bool IsStopLoad() const { return isStopLoad_; }

    static void AddKeepAcrossScenes(SceneObject& object) { object.KeepAcrossScenes(); }
    static void RemoveKeepAcrossScenes(SceneObject& object) { object.DestroyNow(); }
    /// For a kept object that must not outlive this account: it is destroyed when the core is.
    void DestroyWithCore(const Ref<SceneObject>& object);

    /// Carries the services that are components.
    Ref<SceneObject> HolderSceneObject;
    std::shared_ptr<ICrashLogger> CrashLogger;
    /// `Timers()` and `Events()` are the short way to these two.
    Ref<IDelayedCallService> DelayedCallService;
    std::shared_ptr<Core::EventManager<AppEvents>> EventManager;
    Ref<Core::CoreActions> CoreActions;
    Ref<Core::SceneController> SceneController;
    Ref<Core::SoundManager> SoundManager;
    /// It belongs to the run rather than to this core, since workers may be writing during a relogin.
    IFileSystemApi* FileSystem = nullptr;
    std::shared_ptr<IPlayerPrefs> PlayerPrefsManager;

    Ref<ServerConnector> RemoteServerConnector;
    Ref<ServerSyncService> SyncService;
    std::shared_ptr<ServerManager> Server;
    /// Null until the login has been answered.
    std::shared_ptr<UserController> User;

protected:
    void Init() override;
    void Destroyed() override;

    /// The preload pass and then, unless something has failed, the post pass.
    Routine StartLoading();

    virtual void DoRelogin();
    virtual void OnShowDisconnect() = 0;
    virtual void OnShowError(bool withHelpBtn) = 0;
    virtual void OnAppPaused() = 0;
    virtual void OnAppUnPaused() = 0;
    virtual void OnLogin() = 0;

    virtual void OnGameLoaded();
    virtual void SetupGraphic();
    virtual void SetupEventsAndActions();

private:
    void SetupSound();
    void DestroyDependents();

    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    std::vector<Ref<SceneObject>> dependents_;
    bool isRelogin_ = false;
    bool isStopLoad_ = false;
};

}  // namespace Core
