/*
 * Forwards static calls to the asset manager of the active game core, looked up anew on each call.
 * Group rules and the flags for warnings already given live in one service object instead of the
 * core. `AddGroupRules` only stores its rules, and a rule reaches the framework when a load with
 * priority -1 asks for that id. `InitPriorities` hands its values over at once, so it needs the
 * framework to be there already.
 */
#include "assets/download/QueuedAssetLoader.h"

#include "assets/AssetLog.h"
#include "assets/framework/IAssetManager.h"
#include "core/GameCore.h"
#include "engine/base/Service.h"
#include "util/json/JSONUtils.h"

namespace Core {
namespace {

constexpr char kVersionConfig[] = "assets-version";

struct QueuedLoads {
    QueuedAssetLoader::Priorities GroupPriorities;
    bool ToldOfNoFramework = false;
    bool ToldOfNoPriorities = false;
};

QueuedLoads& Loads() {
    return Engine::Service<QueuedLoads>();
}

/// Null, with a line the first time, while there is no framework to queue on.
IAssetManager* Framework() {
    if (GameCore::Active() && Game().AssetManager) return Game().AssetManager.get();
    // `exchange` sets the flag and returns its old value, so one test both checks and marks the
    // warning as given.
    if (!std::exchange(Loads().ToldOfNoFramework, true)) {
        AppLogger::LogWarningCh(CoreLoggerChannels::AssetBundleApi, "No asset manager: queued asset loads are ignored");
    }
    return nullptr;
}

}  // namespace

const QueuedAssetLoader::Priorities& QueuedAssetLoader::GroupPriorities() {
    return Loads().GroupPriorities;
}

bool QueuedAssetLoader::IsAssetInQueue(const std::string& assetId) {
    IAssetManager* const framework = Framework();
    return framework && framework->IsInQueue(assetId);
}

void QueuedAssetLoader::LoadAssetToCache(const std::string& assetId, bool forceLoad) {
    // Group rules are not consulted here; the asset keeps the priority it has.
    if (IAssetManager* const framework = Framework()) framework->LoadAssetToCache(assetId, forceLoad, {}, {});
}

void QueuedAssetLoader::LoadAssetToCache(const std::string& assetId, int priority) {
    // An int as second argument selects this overload and a bool the one above, so 1 and true mean
    // different things.
    LoadAssetToCache(assetId, {}, false, priority);
}

void QueuedAssetLoader::LoadAssetToCache(const std::string& assetId, Handler onComplete, bool forceLoad, int priority) {
    IAssetManager* const framework = Framework();
    if (!framework) return;
    const auto& groups = Loads().GroupPriorities;
    // With a rule of 5 for the id, a priority of 3 sets 3 and -1 sets 5. With -1 and no rule,
    // `SetPriority` is not called at all. 0 counts as a priority given.
    if (priority != -1) {
        framework->SetPriority(assetId, priority);
    } else if (const auto rule = groups.find(assetId); rule != groups.end()) {
        framework->SetPriority(assetId, rule->second);
    }
    framework->LoadAssetToCache(assetId, forceLoad, std::move(onComplete), {});
}

void QueuedAssetLoader::LoadAssetToCache(const std::string& assetId, Handler onComplete, bool forceLoad) {
    if (IAssetManager* const framework = Framework()) {
        framework->LoadAssetToCache(assetId, forceLoad, std::move(onComplete), {});
    }
}

void QueuedAssetLoader::InitPriorities() {
    IAssetManager* const framework = Framework();
    if (!framework) return;
    const Vornix::JSONNode config = JSONUtils::LoadFromResource(kVersionConfig, false);
    if (config.GetKind() != Vornix::JSONNode::Kind::Object) {
        if (!std::exchange(Loads().ToldOfNoPriorities, true)) {
            AppLogger::LogWarningCh(CoreLoggerChannels::AssetBundleApi,
                                    "No built-in {}: assets keep their own priorities", kVersionConfig);
        }
        return;
    }
    for (const auto& [assetId, entry] : config.AsObject()->KeyChilds()) {
        const auto object = entry.AsObject();
        // The kind is tested first, so `object` is dereferenced just for entries that are objects.
        if (entry.GetKind() != Vornix::JSONNode::Kind::Object || !object->ContainsKey("priority")) continue;
        // An entry of 0 is skipped, so it does not reset a priority set earlier.
        if (const int priority = entry["priority"].AsInt(); priority != 0) framework->SetPriority(assetId, priority);
    }
}

void QueuedAssetLoader::AddGroupRules(const Priorities& rules) {
    for (const auto& [assetId, priority] : rules) Loads().GroupPriorities[assetId] = priority;
}

}  // namespace Core
