/*
 * Keeps one state per asset id and announces each write, while reads of unwritten ids fall back on
 * a callback.
 */
#include "assets/framework/AssetLoadStateManager.h"

namespace Core {

void AssetLoadStateManager::SetState(const std::string& assetId, AssetState state) {
    // Stored before the event, so that a listener calling `GetState` gets the new state.
    assetStates_[assetId] = state;
    OnStateChanged.Raise(assetId, state);
}

AssetState AssetLoadStateManager::GetState(const std::string& assetId) const {
    if (const auto found = assetStates_.find(assetId); found != assetStates_.end()) return found->second;
    return GetAssetInitialState ? GetAssetInitialState(assetId) : AssetState::Unknown;
}

std::vector<std::string> AssetLoadStateManager::GetAll() const {
    return GetAll([](AssetState) { return true; });
}

std::vector<std::string> AssetLoadStateManager::GetAll(const AssetStateFilter& filter) const {
    std::vector<std::string> ids;
    for (const auto& [assetId, state] : assetStates_) {
        // The filter runs during the walk over the map, so it must not call `SetState`.
        if (filter(state)) ids.push_back(assetId);
    }
    return ids;
}

}  // namespace Core
