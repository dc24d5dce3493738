#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/objects/Component.h"

namespace Core {

class BaseAssetLoadManager;

/// How many scene objects use each asset; the last to go unloads it.
class AssetsResourceCounter {
public:
    explicit AssetsResourceCounter(std::shared_ptr<BaseAssetLoadManager> assetLoadManager)
        : assetLoadManager_(std::move(assetLoadManager)) {}

    void ResourceLoaded(const std::string& assetId);
    /// Unloads a loaded asset whose count has run out, or that was never counted.
    void ResourceClosed(const std::string& assetId);

    int CountOf(const std::string& assetId) const;

private:
    std::shared_ptr<BaseAssetLoadManager> assetLoadManager_;
    std::map<std::string, int> resourceCounters_;
};

/// Counts its scene object as a user of an asset for as long as it lives.
class ResourceAssetUnloader final : public Engine::Component {
public:
    /// Once per object; the id is stripped.
    static void AddUnloader(Engine::SceneObject* object, const std::string& assetId);
    /// Its destruction will release nothing.
    static void RemoveUnloader(Engine::SceneObject* object);

    void TrackLoad();

    std::string AssetId;
    bool TrackedLoad = false;

private:
    void OnCreate() override { TrackLoad(); }
    void OnDestroy() override;
    static AssetsResourceCounter* Counter();
};

/// Mends a sprite's material after a bundle load where an engine has materials; this one has none.
class ExcludedAssetsReinit final : public Engine::Component {
public:
    std::string AssetId;  ///< Set in the scene; not read.
};

}  // namespace Core
