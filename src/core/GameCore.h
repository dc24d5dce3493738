#pragma once

#include "core/BaseGameCore.h"

namespace Features {
class FeaturesCollection;
}

namespace Platform {
class INotifications;
}

namespace SlotsEngine::Missions {
class MissionsManager;
}

namespace Core {

class AssetBundlesManager;
class AssetPreloadModel;
class IAssetManager;
class HelpshiftManager;
class PaymentService;

class GameCore;
extern template class BaseGameCore<GameCore>;

/// The application object: it owns every service of one login. Reach it through `Game()`.
class GameCore final : public BaseGameCore<GameCore> {
public:
    std::shared_ptr<SlotsEngine::Missions::MissionsManager> MissionsManager;
    std::shared_ptr<AssetBundlesManager> AssetBundles;
    /// The generic asset framework, when a host has built one; the game itself uses `AssetBundles`.
    std::shared_ptr<IAssetManager> AssetManager;
    /// Nothing fills it.
    std::shared_ptr<Core::AssetPreloadModel> AssetPreloadModel;
    /// The feature that brings the downloadable scenes, and every other one.
    std::shared_ptr<::Features::FeaturesCollection> Features;
    std::shared_ptr<::Features::FeaturesCollection> BonusItems;

    std::shared_ptr<Core::PaymentService> PaymentService;
    Ref<Platform::INotifications> NotificationsManager;
    std::shared_ptr<HelpshiftManager> HelpshiftService;

private:
    void Init() override;
    void SetupNotifications();
    void DoRelogin() override;

    void OnShowDisconnect() override;
    void OnShowError(bool withHelpBtn) override;
    void OnAppPaused() override;
    void OnAppUnPaused() override {}
    void OnLogin() override {}
};

/// The game core; throws before start-up has made one.
///
/// After a relogin `GameCore::Active()` is false, but this still gives the old core for the rest of that frame, the
/// unloading of the scene included. Its timers and queues do nothing then, so a destroy hook need not ask first.
inline GameCore& Game() {
    return *GameCore::Instance();
}

}  // namespace Core
