/*
 * Works out which parts an asset consists of and combines their states and progress into one
 * answer. Manifests are stored directly or fetched on demand, and the accepted items of a manifest
 * feed the enumeration methods, on which the state and progress queries build. Combined states are
 * cached together with links from each part back to the assets that used it. `OnStateChanged`
 * follows those links upwards to drop stale results, so it has to be called whenever an asset's
 * own state changes.
 */
#include "assets/framework/PartialAssetBundleManager.h"

#include <algorithm>

#include "assets/AssetManagerUtils.h"
#include "assets/download/QualityAssetFilter.h"

namespace Core {
namespace {

// Levels of parents that one state change clears above the changed asset itself.
constexpr int kStateCacheDepth = 5;

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Without a delimiter `find` gives `npos` and the whole text comes back. With several, the first
// one counts: "a__b__c" gives "a".
std::string UpToDelimiter(const std::string& text) {
    return text.substr(0, text.find(PartialAssetBundleManager::ChildAssetDelimeter));
}

}  // namespace

bool PartialAssetBundleManager::IsChildAsset(const std::string& assetId) {
    const size_t position = assetId.find(ChildAssetDelimeter);
    // A delimiter at the very start leaves no parent name, so "__hd" is not a child.
    return position != std::string::npos && position > 0;
}

std::string PartialAssetBundleManager::GetParentAssetId(const std::string& assetId) {
    return IsChildAsset(assetId) ? UpToDelimiter(assetId) : assetId;
}

std::string PartialAssetBundleManager::GetFilePath(const std::string& assetId) {
    const std::string name = AssetManagerUtils::DeleteResExtension(assetId);
    // A part lies in its parent's folder: "hero__hd" gives "hero/hero__hd", while "hero" gives
    // "hero/hero".
    return (IsChildAsset(assetId) ? UpToDelimiter(name) : name) + '/' + name;
}

std::shared_ptr<AssetManifest> PartialAssetBundleManager::operator[](const std::string& assetId) {
    return CheckManifest(assetId) ? assetManifests_.find(assetId)->second : nullptr;
}

bool PartialAssetBundleManager::CheckManifest(const std::string& assetId) {
    if (assetManifests_.count(assetId) != 0) return true;
    auto manifest = LoadAssetManifestMethod ? LoadAssetManifestMethod(assetId) : nullptr;
    // Null is not stored, here or in `SetAssetManifest`, so code that walks `assetManifests_` can
    // dereference each entry without a check.
    if (!manifest) return false;
    assetManifests_[assetId] = std::move(manifest);
    return true;
}

void PartialAssetBundleManager::SetAssetManifest(const std::string& assetId, std::shared_ptr<AssetManifest> manifest) {
    if (manifest) {
        assetManifests_[assetId] = std::move(manifest);
    } else {
        assetManifests_.erase(assetId);
    }
}

void PartialAssetBundleManager::AddAssetFilter(std::shared_ptr<IAssetFilter> filter) {
    assetFilters_.push_back(std::move(filter));
}

void PartialAssetBundleManager::RemoveAssetFilter(const std::shared_ptr<IAssetFilter>& filter) {
    std::erase(assetFilters_, filter);
}

bool PartialAssetBundleManager::IsIgnoredChild(const AssetManifest& manifest,
                                               AssetManifest::AssetManifestItem& item) const {
    // The verdict is written into the stored item and reused from then on. Adding or removing a
    // filter does not reset it, so filters need to be in place before the first enumeration. One
    // refusal is enough to leave an item out.
    if (!item.AssetIgnoreChecked) {
        item.IsIgnoredChild = std::ranges::any_of(
            assetFilters_, [&](const auto& filter) { return !filter->IsAcceptedAsset(manifest, item); });
        item.AssetIgnoreChecked = true;
    }
    return item.IsIgnoredChild;
}

std::vector<AssetManifest::AssetManifestItem> PartialAssetBundleManager::EnumerateAllManifestItem(
    const std::string& assetId) {
    std::vector<AssetManifest::AssetManifestItem> items;
    if (!CheckManifest(assetId)) return items;
    AssetManifest& manifest = *assetManifests_.find(assetId)->second;
    // Iterates by reference so that the verdict is saved in the manifest itself; the caller
    // receives copies.
    for (AssetManifest::AssetManifestItem& item : manifest.AssetManifestItems) {
        if (!IsIgnoredChild(manifest, item)) items.push_back(item);
    }
    return items;
}

std::vector<std::string> PartialAssetBundleManager::EnumerateAll(const std::string& assetId) {
    // Without a manifest the asset stands for itself. With one, the result can still be empty,
    // when the filters refuse each item.
    if (!CheckManifest(assetId)) return {assetId};
    std::vector<std::string> ids;
    for (const auto& item : EnumerateAllManifestItem(assetId)) ids.push_back(item.AssetId);
    return ids;
}

std::vector<std::string> PartialAssetBundleManager::EnumerateAllChilds(const std::string& assetId) {
    std::vector<std::string> ids = EnumerateAll(assetId);
    // A manifest normally lists its own asset too. Removing it keeps the recursive state queries
    // from visiting the same asset again, and leaves an empty list for an asset without a
    // manifest.
    std::erase(ids, assetId);
    return ids;
}

std::vector<std::string> PartialAssetBundleManager::EnumerateAllParents(const std::string& assetId) {
    if (!CheckManifest(assetId)) return {assetId};
    std::vector<std::string> parents;
    for (const auto& [owner, manifest] : assetManifests_) {
        // Only manifests already stored are searched, so a parent whose manifest has not been
        // fetched yet is missing from the result.
        if (owner != assetId && manifest->ContainsAssetId(assetId)) parents.push_back(owner);
    }
    return parents;
}

void PartialAssetBundleManager::ProcessAll(const std::string& assetId,
                                           const std::function<void(const std::string&)>& action) {
    // The ids are a separate list, so `action` may change the stored manifests while the loop
    // runs.
    for (const std::string& id : EnumerateAll(assetId)) action(id);
}

void PartialAssetBundleManager::ProcessAllChilds(const std::string& assetId,
                                                 const std::function<void(const std::string&)>& action) {
    for (const std::string& id : EnumerateAllChilds(assetId)) action(id);
}

bool PartialAssetBundleManager::CheckAll(const std::string& assetId,
                                         const std::function<bool(const std::string&)>& predicate) {
    // Stops at the first part that fails, and is true when there are no accepted parts.
    return std::ranges::all_of(EnumerateAll(assetId), predicate);
}

bool PartialAssetBundleManager::IsContainsChildAsset(const std::string& assetId) const {
    return std::ranges::any_of(assetManifests_,
                               [&](const auto& entry) { return entry.second->ContainsAssetId(assetId); });
}

std::string PartialAssetBundleManager::GetParentAssetIdByManifest(const std::string& assetId) const {
    for (const auto& [owner, manifest] : assetManifests_) {
        // The asset's own manifest takes part in the search, so the answer may be the asset itself
        // even if another manifest lists it.
        if (manifest->ContainsAssetId(assetId)) return owner;
    }
    return assetId;
}

bool PartialAssetBundleManager::IsCycledDependency(const std::string& parentAssetId, const std::string& childAssetId) {
    // Looks one manifest deep: for parent "a" and child "b" it is true when the accepted items of
    // "b" include "a". If "b" has no manifest, only equal ids match.
    return Holds(EnumerateAll(childAssetId), parentAssetId);
}

std::string PartialAssetBundleManager::GetAssetCrc(const std::string& assetId) {
    const auto manifest = (*this)[assetId];
    return manifest ? manifest->GetMainAssetHash() : std::string();
}

AssetState PartialAssetBundleManager::GetMinState(const std::string& assetId, const GetStateFunc& getState,
                                                  bool forceUpdateState, int remainSteps) {
    // The cache key is the id alone, so a cached answer is returned whatever `getState` or
    // `remainSteps` this call passes.
    if (!forceUpdateState) {
        if (const auto cached = stateCache_.find(assetId); cached != stateCache_.end()) return cached->second;
    }
    AssetState result = getState(assetId);
    // At the last level the asset's own state is the answer, and it is not cached. The step count
    // also ends the recursion when manifests refer to each other.
    if (remainSteps <= 0) return result;
    for (const std::string& part : EnumerateAllChilds(assetId)) {
        // Parts are forced, so their states are computed afresh. With `remainSteps` 1 this covers
        // the asset and its parts, but not the parts of those parts.
        const AssetState state = GetMinState(part, getState, true, remainSteps - 1);
        // Records who depends on the part, so that a change in the part can find and clear this
        // asset's cached result.
        childStateCache_[part].insert(assetId);
        result = std::min(result, state);
    }
    stateCache_[assetId] = result;
    return result;
}

bool PartialAssetBundleManager::IsOneOfChildState(const std::string& assetId, AssetState state,
                                                  const GetStateFunc& getState, int remainSteps) {
    // Own state comes first, then the parts depth first, ending at the first match. Nothing is
    // cached here.
    if (getState(assetId) == state) return true;
    if (remainSteps <= 0) return false;
    return std::ranges::any_of(EnumerateAllChilds(assetId), [&](const std::string& part) {
        return IsOneOfChildState(part, state, getState, remainSteps - 1);
    });
}

float PartialAssetBundleManager::GetDownloadProgress(const std::string& assetId, const GetProgressFunc& getProgress) {
    double totalLength = 0;
    double weighted = 0;
    double plainSum = 0;
    int counted = 0;
    for (const auto& item : EnumerateAllManifestItem(assetId)) {
        const float progress = getProgress(item.AssetId);
        // An item left out adds neither progress nor length, so it does not pull the result down.
        if (progress == -1) continue;
        totalLength += item.Length;
        weighted += static_cast<double>(progress) * item.Length;
        plainSum += progress;
        ++counted;
    }
    // Lengths 300 and 100 with progress 0.5 and 1 give (150 + 100) / 400 = 0.625. If both lengths
    // were 0, the plain mean would be 0.75.
    if (totalLength > 0) return static_cast<float>(weighted / totalLength);
    return counted > 0 ? static_cast<float>(plainSum / counted) : 0;
}

void PartialAssetBundleManager::OnStateChanged(const std::string& assetId, AssetState /*state*/) {
    stateCache_.erase(assetId);
    ClearStateCache(assetId, kStateCacheDepth);
}

void PartialAssetBundleManager::ClearStateCache(const std::string& assetId, int remainSteps) {
    stateCache_.erase(assetId);
    if (remainSteps <= 0) return;
    // The links are removed before they are followed, so a cycle finds none on its second visit.
    // The next `GetMinState` of a parent records them again.
    const auto entry = childStateCache_.extract(assetId);
    if (!entry) return;
    for (const std::string& parent : entry.mapped()) ClearStateCache(parent, remainSteps - 1);
}

void PartialAssetBundleManager::TrackDependencyLoad(const std::string& assetId, const std::string& childAssetId) {
    auto& tracked = dependencyTrack_[assetId];
    // Each part is kept once per parent, however often its load is requested.
    if (!Holds(tracked, childAssetId)) tracked.push_back(childAssetId);
}

bool PartialAssetBundleManager::IsDependencyTracked(const std::string& assetId, const std::string& childAssetId) const {
    // Uses `find` because a query must not create an empty entry for an unknown asset.
    const auto found = dependencyTrack_.find(assetId);
    return found != dependencyTrack_.end() && Holds(found->second, childAssetId);
}

void PartialAssetBundleManager::DependencyTrackingStop(const std::string& assetId) {
    dependencyTrack_.erase(assetId);
}

}  // namespace Core
