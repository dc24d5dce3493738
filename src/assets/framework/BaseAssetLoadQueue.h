#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetState.h"
#include "engine/base/Event.h"

namespace Core {

/// The framework's downloads in order of priority, a lower number first and equals in their order of arrival, handed
/// out one at a time through `StartLoadAsset`. A forced download starts at once, paused or not.
class BaseAssetLoadQueue {
public:
    static constexpr int DefaultPriority = 100;

    struct QueuedAssetItem {
        std::string AssetId;
        int Priority = DefaultPriority;
    };

    /// -1 stands for `GetPriority(assetId)`.
    void AddAssetToQueue(const std::string& assetId, bool forceLoad, int priority);
    /// Moves the id forward to `priority`, and lowers its fixed priority to it.
    void UpdatePriority(const std::string& assetId, int priority);
    void SetPriority(const std::string& assetId, int priority) { priorities_[assetId] = priority; }
    /// Its queued one; else its own or its parent's, fixed or asked for; else `DefaultPriority`.
    int GetPriority(const std::string& assetId) const;
    void DeleteFromQueue(const std::string& assetId);
    /// Frees its slot and hands out the next.
    void LoadFail(const std::string& assetId);
    void LoadNextQueueItem();
    bool IsInQueue(const std::string& assetId) const;

    bool IsPaused() const { return paused_; }
    /// Resuming hands out the next.
    void SetPaused(bool paused);

    Event<const std::string&> StartLoadAsset;
    std::function<int(const std::string&)> OnGetPriority;
    std::function<AssetState(const std::string&)> GetAssetState;
    int QueueSize = 1;

    const std::vector<QueuedAssetItem>& Queue() const { return queue_; }

private:
    std::optional<std::string> GetNextQueueItem();
    void AddToQueue(const std::string& assetId, int priority);
    int GetPriorityInQueue(const std::string& assetId) const;
    std::optional<int> AskedPriority(const std::string& assetId) const;
    AssetState StateOf(const std::string& assetId) const;

    bool paused_ = false;
    std::vector<std::string> currentAssets_;
    std::vector<QueuedAssetItem> queue_;
    std::map<std::string, int> priorities_;
};

}  // namespace Core
