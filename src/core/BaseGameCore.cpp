/*
 * Builds the services common to a game core, runs start-up in two passes, and routes failures,
 * pauses and relogins to hooks that the derived core fills in. Services that are components hang
 * on one kept holder object, so destroying it ends them together. Init makes the services but
 * starts no pass; the derived core starts StartLoading once its own services exist. OnError sets
 * isStopLoad_, which keeps a start-up still in its preload pass from reaching the post pass.
 */
#include "core/BaseGameCore.h"

#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/events/AppEvents.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "core/timers/DelayedCallService.h"
#include "engine/content/Scenes.h"
#include "server/requests/ServerConnector.h"
#include "server/sync/ServerSyncService.h"
#include "util/files/FileSystemApi.h"
#include "util/json/Serializer.h"
#include "util/log/AppLogger.h"
#include "util/log/CrashLogger.h"
#include "util/log/LoggerConfigResource.h"
#include "util/prefs/PlayerPrefsConst.h"
#include "util/prefs/PlayerPrefsManager.h"

namespace Core {

template <class TCore>
void BaseGameCore<TCore>::Init() {
    CoreSingleton<TCore>::Init();
    CrashLogger = std::make_shared<Core::CrashLogger>();
    if (const auto resource = LoggerConfigResource::Instance()) AppLogger::Config() = resource->Config;

    // The holder has to exist before the setup calls below, since they add their components to it.
    HolderSceneObject = SceneObject::Create("(container for scripts)");
    AddKeepAcrossScenes(*HolderSceneObject);
    SetupEventsAndActions();
    SetupGraphic();

    FileSystem = &Engine::Service<FileSystemApi>();
    // SetupSound reads the saved volumes, so the preferences come first.
    PlayerPrefsManager = std::make_shared<Core::PlayerPrefsManager>();
    SetupSound();

    RemoteServerConnector = ServerConnector::CreateInstance();
    SyncService = HolderSceneObject->Add<ServerSyncService>();
}

template <class TCore>
void BaseGameCore<TCore>::SetupEventsAndActions() {
    DelayedCallService = HolderSceneObject->Add<Core::DelayedCallService>();

    EventManager = std::make_shared<Core::EventManager<AppEvents>>();
    EventManager->AddListener(AppEvents::UserIdReceived, Bind(this, &BaseGameCore::OnLogin));
    EventManager->AddListener(AppEvents::Disconnect, Bind(this, &BaseGameCore::OnDisconnect));
    // A member pointer carries no default argument, so the lambda is what supplies the empty
    // description.
    EventManager->AddListener(AppEvents::Error, Bind(this, [this](AppFail reason) { OnError(reason); }));
    Serializer::OnCriticalFailure().Add(Bind(this, &BaseGameCore::OnDisconnect));

    // CoreActions subscribes through Events() in its OnCreate, which dereferences EventManager, so
    // the manager must be made before this.
    CoreActions = HolderSceneObject->Add<Core::CoreActions>();
    CoreActions->PostActions.Add(Bind(this, &BaseGameCore::OnGameLoaded));
}

template <class TCore>
void BaseGameCore<TCore>::SetupGraphic() {
    SceneController = HolderSceneObject->Add<Core::SceneController>();
}

template <class TCore>
void BaseGameCore<TCore>::SetupSound() {
    SoundManager = SceneObject::Create("SoundManager", HolderSceneObject)->Add<Core::SoundManager>();
    SoundManager->SetMusicVolume(PlayerPrefsManager->GetFloat(PlayerPrefsConst::MusicVolume, Sounds::MusicVolume));
    SoundManager->SfxVolume = PlayerPrefsManager->GetFloat(PlayerPrefsConst::SFXVolume, Sounds::SFXVolume);
}

template <class TCore>
Routine BaseGameCore<TCore>::StartLoading() {
    co_await CoreActions->ProcessActions(CoreActions->PreloadActions);
    // OnError may have run while the preload pass was awaited. Without this test the post queue,
    // with the way to the lobby in it, would still be run.
    if (!isStopLoad_) co_await CoreActions->ProcessActions(CoreActions->PostActions);
}

// This is the first post action, so the notice ends up behind all that was queued before the pass began.
template <class TCore>
void BaseGameCore<TCore>::OnGameLoaded() {
    CoreActions->PostActions.Add(Bind(this, [this] { EventManager->Broadcast(AppEvents::GameLoaded); }));
}

template <class TCore>
void BaseGameCore<TCore>::OnError(AppFail reason, std::string_view /*description*/) {
    // Set before the wait is given up, because ending that pass can let StartLoading go on to its
    // test of the flag.
    isStopLoad_ = true;
    // The listeners are registered before CoreActions is assigned, so a failure can arrive while
    // it is still null.
    if (CoreActions) CoreActions->GiveUpWaiting();
    switch (reason) {
        case AppFail::Unknown:
        case AppFail::Disconnect:
        case AppFail::AssetsLoading:
        case AppFail::ServerError: return OnShowDisconnect();
        case AppFail::ScriptError: return OnShowError(true);
        case AppFail::HelpDesk: return OnShowError(false);
    }
}

template <class TCore>
void BaseGameCore<TCore>::OnDisconnect() {
    OnError(AppFail::Disconnect);
}

template <class TCore>
void BaseGameCore<TCore>::Relogin() {
    // The flag goes up before the work starts, so a second call, even one made from inside
    // DoRelogin, does nothing.
    if (!std::exchange(isRelogin_, true)) DoRelogin();
}

template <class TCore>
void BaseGameCore<TCore>::DoRelogin() {
    DestroyDependents();  // first, so that their last updates still leave
    RemoteServerConnector->SetDisabled(true);
    HolderSceneObject->DestroyNow();
    // Initializer returns early while a core is active, so the instance must be cleared for the
    // reloaded preloader to make a new one.
    CoreSingleton<TCore>::ClearInstance();
    Engine::Service<Engine::Scenes>().Load(GameScenes::MainPreloader);
}

template <class TCore>
void BaseGameCore<TCore>::DestroyWithCore(const Ref<SceneObject>& object) {
    // Entries whose object has gone already are dropped here, which keeps the list from growing
    // with dead references.
    std::erase_if(dependents_, [](const Ref<SceneObject>& each) { return !each; });
    dependents_.push_back(object);
}

template <class TCore>
void BaseGameCore<TCore>::Destroyed() {
    DestroyDependents();
    if (RemoteServerConnector) RemoteServerConnector->SetDisabled(true);
    ScreenManager::RestoreScreenSleep();
}

template <class TCore>
void BaseGameCore<TCore>::DestroyDependents() {
    // The member is emptied before the loop, so a destroy hook that registers another object
    // cannot disturb the iteration, and a later call does not visit these again.
    for (const Ref<SceneObject>& object : std::exchange(dependents_, {})) {
        if (object) object->DestroyNow();
    }
}

template <class TCore>
void BaseGameCore<TCore>::OnPause(bool paused) {
    // The hook comes before the broadcast: on a pause, GameCore asks for its sync before listeners
    // hear GameTeardown.
    paused ? OnAppPaused() : OnAppUnPaused();
    if (EventManager) EventManager->Broadcast(paused ? AppEvents::GameTeardown : AppEvents::GameRestored);
}

template <class TCore>
void BaseGameCore<TCore>::OnFocus(bool focused) {
    if (EventManager) EventManager->Broadcast(focused ? AppEvents::GameHasFocus : AppEvents::GameUnFocus);
}

// The bodies are visible only in this source file, and GameCore.h declares the instantiation
// extern, so this line provides it for all users.
template class BaseGameCore<GameCore>;

}  // namespace Core
