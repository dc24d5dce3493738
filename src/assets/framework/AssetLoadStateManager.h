#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/AssetState.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace Core {

/// The own state of every asset of the framework, and the news of each change.
class AssetLoadStateManager {
public:
    using AssetState = Core::AssetState;
    using AssetStateFilter = std::function<bool(AssetState)>;

    /// Raises `OnStateChanged` also when the state stays the same.
    void SetState(const std::string& assetId, AssetState state);
    /// Without a stored state, what `GetAssetInitialState` answers, unstored; `Unknown` without that.
    AssetState GetState(const std::string& assetId) const;

    /// The ids that have a stored state.
    std::vector<std::string> GetAll() const;
    std::vector<std::string> GetAll(const AssetStateFilter& filter) const;

    Event<const std::string&, AssetState> OnStateChanged;
    std::function<AssetState(const std::string&)> GetAssetInitialState;

private:
    Engine::OrderedMap<std::string, AssetState> assetStates_;
};

}  // namespace Core
