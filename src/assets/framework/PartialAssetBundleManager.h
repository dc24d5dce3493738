#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetState.h"
#include "assets/framework/AssetManifest.h"
#include "engine/base/OrderedMap.h"

namespace Core {

class IAssetFilter;

/// An asset made of parts: its manifest lists itself and bundles named "<id>__<suffix>", which lie in its folder.
/// It keeps the manifests, lists the parts that suit the device, and takes the least state over an asset and its parts.
class PartialAssetBundleManager {
public:
    static constexpr char ChildAssetDelimeter[] = "__";

    using GetStateFunc = std::function<AssetState(const std::string&)>;
    using GetProgressFunc = std::function<float(const std::string&)>;

    // Ids

    static bool IsChildAsset(const std::string& assetId);
    /// The id itself when it is no child's.
    static std::string GetParentAssetId(const std::string& assetId);
    /// "folder/name", without an extension.
    static std::string GetFilePath(const std::string& assetId);

    // Manifests

    /// Null unless it is known.
    std::shared_ptr<AssetManifest> operator[](const std::string& assetId);
    /// Asks `LoadAssetManifestMethod` for one not stored yet, again each time it has none.
    bool CheckManifest(const std::string& assetId);
    void SetAssetManifest(const std::string& assetId, std::shared_ptr<AssetManifest> manifest);
    void AddAssetFilter(std::shared_ptr<IAssetFilter> filter);
    void RemoveAssetFilter(const std::shared_ptr<IAssetFilter>& filter);

    // Parts. Without a manifest an asset is its own one part and its own one parent.

    /// The accepted items of its manifest, in order.
    std::vector<std::string> EnumerateAll(const std::string& assetId);
    std::vector<std::string> EnumerateAllChilds(const std::string& assetId);
    std::vector<std::string> EnumerateAllParents(const std::string& assetId);
    std::vector<AssetManifest::AssetManifestItem> EnumerateAllManifestItem(const std::string& assetId);
    void ProcessAll(const std::string& assetId, const std::function<void(const std::string&)>& action);
    void ProcessAllChilds(const std::string& assetId, const std::function<void(const std::string&)>& action);
    bool CheckAll(const std::string& assetId, const std::function<bool(const std::string&)>& predicate);
    bool IsContainsChildAsset(const std::string& assetId) const;
    std::string GetParentAssetIdByManifest(const std::string& assetId) const;
    bool IsCycledDependency(const std::string& parentAssetId, const std::string& childAssetId);
    /// Of the manifest's first item, whether or not it suits the device.
    std::string GetAssetCrc(const std::string& assetId);

    // States and progress

    /// The least own state over the asset and its parts, `remainSteps` levels down; cached until a state changes.
    AssetState GetMinState(const std::string& assetId, const GetStateFunc& getState, bool forceUpdateState,
                           int remainSteps);
    bool IsOneOfChildState(const std::string& assetId, AssetState state, const GetStateFunc& getState, int remainSteps);
    /// Weighted by the items' lengths; an item answering -1 is left out. Without a length to weigh, the plain mean of
    /// the items counted, or 0 without any.
    float GetDownloadProgress(const std::string& assetId, const GetProgressFunc& getProgress);
    void OnStateChanged(const std::string& assetId, AssetState state);

    // The parts whose load a parent has asked for

    void TrackDependencyLoad(const std::string& assetId, const std::string& childAssetId);
    bool IsDependencyTracked(const std::string& assetId, const std::string& childAssetId) const;
    void DependencyTrackingStop(const std::string& assetId);

    std::function<std::shared_ptr<AssetManifest>(const std::string&)> LoadAssetManifestMethod;

private:
    bool IsIgnoredChild(const AssetManifest& manifest, AssetManifest::AssetManifestItem& item) const;
    void ClearStateCache(const std::string& assetId, int remainSteps);

    Engine::OrderedMap<std::string, std::shared_ptr<AssetManifest>> assetManifests_;
    std::vector<std::shared_ptr<IAssetFilter>> assetFilters_;
    std::map<std::string, AssetState> stateCache_;
    std::map<std::string, std::set<std::string>> childStateCache_;
    std::map<std::string, std::vector<std::string>> dependencyTrack_;
};

}  // namespace Core
