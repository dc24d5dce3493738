#pragma once

#include <memory>

#include "core/timers/PeriodicCheck.h"
#include "engine/objects/Component.h"

namespace Core {

class AssetBundlesManager;

/// Hosts the routines of the bundle pipeline, and passes the clock and the application's life on to it.
class AssetManagerBehaviour final : public Engine::Component {
public:
    /// Null while the game core is not active.
    static std::shared_ptr<AssetBundlesManager> GetAssetManager();

    /// Every `UpdateInterval`. A slow frame delays it and never doubles it.
    Event<> Updated;
    Event<> LevelWasLoaded;
    Event<> ApplicationPause;
    Event<> ApplicationUnPause;
    /// The component is being destroyed: at the end of the run, or at a relogin.
    Event<> ApplicationExit;

    double UpdateInterval = 1;  // seconds

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override { ApplicationExit.Raise(); }

    PeriodicCheck pump_;
};

}  // namespace Core
