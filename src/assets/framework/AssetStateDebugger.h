#pragma once

#include <memory>
#include <string>

#include "assets/AssetState.h"
#include "engine/base/Callback.h"

namespace Core {

class AssetLoadEventManager;

/// While logging is on, a line for each state and event of an asset in "assetStateDebug.txt" of the data directory:
/// "<seconds>;<id>;<what>". The file starts empty in each run.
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
