#include "assets/framework/BaseAssetLoadQueue.h"

#include <algorithm>
#include <ranges>

#include "assets/framework/PartialAssetBundleManager.h"

namespace Core {

AssetState BaseAssetLoadQueue::StateOf(const std::string& assetId) const {
    return GetAssetState ? GetAssetState(assetId) : AssetState::Unknown;
}

bool BaseAssetLoadQueue::IsInQueue(const std::string& assetId) const {
    return std::ranges::any_of(queue_, [&](const QueuedAssetItem& item) { return item.AssetId == assetId; });
}

int BaseAssetLoadQueue::GetPriorityInQueue(const std::string& assetId) const {
    const auto last = std::ranges::find(queue_ | std::views::reverse, assetId, &QueuedAssetItem::AssetId);
    return last != (queue_ | std::views::reverse).end() ? last->Priority : 0;
}

void BaseAssetLoadQueue::DeleteFromQueue(const std::string& assetId) {
    std::erase_if(queue_, [&](const QueuedAssetItem& item) { return item.AssetId == assetId; });
}

void BaseAssetLoadQueue::AddToQueue(const std::string& assetId, int priority) {
    if (IsInQueue(assetId)) return;
    const auto after = std::ranges::find_if(queue_ | std::views::reverse,
                                            [&](const QueuedAssetItem& item) { return item.Priority <= priority; });
    queue_.insert(after.base(), QueuedAssetItem{assetId, priority});
}

void BaseAssetLoadQueue::AddAssetToQueue(const std::string& assetId, bool forceLoad, int priority) {
    if (IsInQueue(assetId) && !forceLoad && priority >= GetPriorityInQueue(assetId)) return;
    if (forceLoad) {
        DeleteFromQueue(assetId);
        return StartLoadAsset.Raise(assetId);
    }
    if (priority == -1) priority = GetPriority(assetId);
    if (IsInQueue(assetId) && GetPriorityInQueue(assetId) != priority) DeleteFromQueue(assetId);
    AddToQueue(assetId, priority);
    if (!paused_) LoadNextQueueItem();
}

std::optional<std::string> BaseAssetLoadQueue::GetNextQueueItem() {
    if (paused_) return std::nullopt;
    while (!queue_.empty()) {
        std::erase_if(currentAssets_, [&](const std::string& id) { return StateOf(id) != AssetState::Downloading; });
        if (std::ssize(currentAssets_) >= QueueSize) return std::nullopt;

        const QueuedAssetItem head = queue_.front();
        const AssetState state = StateOf(head.AssetId);
        if (state >= AssetState::Downloaded) {
            queue_.erase(queue_.begin());
            continue;
        }
        if (std::ranges::find(currentAssets_, head.AssetId) == currentAssets_.end()) {
            currentAssets_.push_back(head.AssetId);
        }
        if (state == AssetState::Downloading) return std::nullopt;
        queue_.erase(queue_.begin());
        return head.AssetId;
    }
    return std::nullopt;
}

void BaseAssetLoadQueue::LoadNextQueueItem() {
    if (paused_) return;
    if (const auto next = GetNextQueueItem()) StartLoadAsset.Raise(*next);
}

void BaseAssetLoadQueue::LoadFail(const std::string& assetId) {
    std::erase(currentAssets_, assetId);
    LoadNextQueueItem();
}

void BaseAssetLoadQueue::SetPaused(bool paused) {
    paused_ = paused;
    if (!paused) LoadNextQueueItem();
}

std::optional<int> BaseAssetLoadQueue::AskedPriority(const std::string& assetId) const {
    if (!OnGetPriority) return std::nullopt;
    const int asked = OnGetPriority(assetId);
    return asked > 0 ? std::optional(asked) : std::nullopt;
}

int BaseAssetLoadQueue::GetPriority(const std::string& assetId) const {
    if (const int queued = GetPriorityInQueue(assetId); queued != 0) return queued;
    std::string id = assetId;
    if (!priorities_.contains(id)) {
        if (const auto asked = AskedPriority(id)) return *asked;
        if (PartialAssetBundleManager::IsChildAsset(id)) {
            id = PartialAssetBundleManager::GetParentAssetId(id);
            if (!priorities_.contains(id)) {
                if (const auto asked = AskedPriority(id)) return *asked;
            }
        }
    }
    const auto fixed = priorities_.find(id);
    return fixed != priorities_.end() ? fixed->second : DefaultPriority;
}

void BaseAssetLoadQueue::UpdatePriority(const std::string& assetId, int priority) {
    if (priority <= 0) return;
    if (const auto fixed = priorities_.find(assetId); fixed != priorities_.end() && fixed->second > priority) {
        fixed->second = priority;
    }
    const bool running = std::ranges::find(currentAssets_, assetId) != currentAssets_.end();
    if (IsInQueue(assetId) && GetPriorityInQueue(assetId) >= priority && !running) {
        DeleteFromQueue(assetId);
        AddToQueue(assetId, priority);
    }
}

}  // namespace Core
