#pragma once

#include <map>
#include <string>

#include "engine/base/Callback.h"

namespace Core {

/// Queues loads on the framework that a host keeps in `GameCore::AssetManager`, with priorities from the built-in data
/// "assets-version" and from group rules. Without a framework, or without that data, it does nothing, and says so once.
class QueuedAssetLoader {
public:
    using Handler = Callback<void()>;
    /// By asset id; they outlast game cores.
    using Priorities = std::map<std::string, int>;

    static bool IsAssetInQueue(const std::string& assetId);
    static void LoadAssetToCache(const std::string& assetId, bool forceLoad);
    static void LoadAssetToCache(const std::string& assetId, int priority);
    /// A priority of -1 takes the group rule, if any.
    static void LoadAssetToCache(const std::string& assetId, Handler onComplete, bool forceLoad, int priority);
    static void LoadAssetToCache(const std::string& assetId, Handler onComplete, bool forceLoad);
    /// The "priority" of each entry of "assets-version" that has one other than 0.
    static void InitPriorities();
    /// Replaces the rules of the ids given.
    static void AddGroupRules(const Priorities& rules);

    static const Priorities& GroupPriorities();
};

}  // namespace Core
