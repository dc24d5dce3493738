#pragma once

#include <memory>
#include <string>

#include "assets/AssetState.h"
#include "engine/base/Callback.h"

namespace Core {

class AssetLoadEventManager;

/// A line for each state of an asset, and for each load event once it has the event manager, in "assetStateDebug.txt"
/// of the data directory: "<seconds>;<id>;<what>". The file starts empty in each run. The load manager makes one while
/// logging is on, and gives it the states only.
class AssetStateDebugger : public Engine::Tracked {
public:
    static constexpr char FileName[] = "assetStateDebug.txt";

    AssetStateDebugger();

    void StateChanged(const std::string& assetId, AssetState state);
    void SetEventManager(const std::shared_ptr<AssetLoadEventManager>& eventManager);

protected:
    void TrackAssetState(const std::string& assetId, const std::string& state);

private:
    std::string Path() const;
};

}  // namespace Core
