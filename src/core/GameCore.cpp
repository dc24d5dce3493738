/*
 * Adds the game's own services to the common ones, starts the loading, and shows failures as
 * popups or a mail link. The base class decides when a failure, pause or relogin happens and calls
 * the overrides here. The free functions at the end reach into the current core for callers that
 * do not include it.
 */
#include "core/GameCore.h"

#include "assets/AssetBundlesManager.h"
#include "core/GameConfig.h"
#include "core/base/SingletonObject.h"
#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "core/timers/IDelayedCallService.h"
#include "features/framework/FeaturesJar.h"
#include "features/missions/MissionsManager.h"
#include "lobby/popups/DisconnectPopup.h"
#include "lobby/popups/ErrorPopup.h"
#include "lobby/popups/LinkPopup.h"
#include "platform/INotifications.h"
#include "platform/Services.h"
#include "server/account/ServerManager.h"
#include "server/integrations/HelpshiftManager.h"
#include "server/payments/PaymentService.h"
#include "server/sync/ServerSyncService.h"

namespace Core {

void GameCore::Init() {
    // The base version makes HolderSceneObject, which the features and notifications below are
    // added to.
    BaseGameCore::Init();
    PaymentService = std::make_shared<Core::PaymentService>();
    MissionsManager = std::make_shared<SlotsEngine::Missions::MissionsManager>();
    AssetBundles = std::make_shared<AssetBundlesManager>();
    Server = std::make_shared<ServerManager>();
    Server->LoadAllData();
    Features = HolderSceneObject->Add<::Features::FeaturesJar>("Features")->FeaturesCollection;
    BonusItems = HolderSceneObject->Add<::Features::FeaturesJar>("BonusItems")->FeaturesCollection;
    SetupNotifications();
    HelpshiftService = std::make_shared<HelpshiftManager>();
    // Started last, so that the services made above exist before any queued action runs.
    StartRoutine(StartLoading());
}

void GameCore::SetupNotifications() {
    using Platform::INotifications;
    NotificationsManager = Platform::AddNotifications(*HolderSceneObject);
    NotificationsManager->Initialize(INotifications::Queue | INotifications::RescheduleAfterClearing,
                                     {{.Id = "Bonus", .Name = "Bonus", .Description = "Bonus"},
                                      {.Id = "Stocks", .Name = "Stocks!", .Description = "Stocks description"},
                                      {.Id = "News", .Name = "News!", .Description = "news description"}});
}

void GameCore::DoRelogin() {
    // The bundles are held by pointer and not by the holder object, so destroying the holder would
    // not unload them. Loads are stopped before memory is emptied, and both come before the base
    // version gives up the core.
    AssetBundles->StopAllLoad();
    AssetBundles->UnloadFromMemory();
    BaseGameCore::DoRelogin();
}

void GameCore::OnAppPaused() {
    // A relogin destroys the holder and SyncService with it, so a pause that comes during one must
    // not reach for the service.
    if (!IsRelogin()) SyncService->SyncAll(false);
}

/// One is enough, whichever of its templates says why.
void GameCore::OnShowDisconnect() {
    using View::DisconnectPopup;
    // The popup may be open under its default template or under NotLoadedPopup, and each has to be
    // asked for separately.
    if (PopupManager::HasPopup<DisconnectPopup>() ||
        PopupManager::HasPopup<DisconnectPopup>(DisconnectPopup::NotLoadedPopup))
        return;
    PopupManager::AddPopup<DisconnectPopup>();
}

void GameCore::OnShowError(bool withHelpBtn) {
    // AppFail::HelpDesk arrives here as false and opens a mail to support; AppFail::ScriptError
    // arrives as true and shows the error popup, once at a time.
    if (!withHelpBtn) {
        View::LinkPopup::Open("mailto:" + GameConfig::SupportAddress());
    } else if (!PopupManager::HasPopup<View::ErrorPopup>()) {
        if (const auto popup = PopupManager::AddPopup<View::ErrorPopup>()) popup->Setup(true);
    }
}

// The short ways to the core, each declared beside what it gives so that its callers need not include the core.

EventManager<AppEvents>& Events() {
    return *Game().EventManager;
}

IDelayedCallService& Timers() {
    return *Game().DelayedCallService;
}

bool Detail::IsCoreActive() {
    return GameCore::Active();
}

void Detail::DestroyWithCore(const Ref<SceneObject>& object) {
    // With no active core the call does nothing, and the object is tied to no account.
    if (GameCore::Active()) Game().DestroyWithCore(object);
}

}  // namespace Core
