#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetCallbacks.h"
#include "engine/objects/Routine.h"

namespace Core {

struct AssetManifest;

/// The bundles that ship with the application, and the manifests built in as "assetManifests/<id>".
class ILocalAssetLoader {
public:
    virtual ~ILocalAssetLoader() = default;

    virtual bool IsLocalResource(const std::string& assetId) const = 0;
    /// Calls back with null for a bundle that cannot be opened.
    virtual Routine LoadAssetBundle(std::string assetId, AssetOpenedCallback onComplete) = 0;
    virtual std::shared_ptr<AssetManifest> LoadAssetManifest(const std::string& assetId) const = 0;
    /// Whether the id holds an entry of "required-assets".
    virtual bool IsRequiredResource(const std::string& assetId) const = 0;
};

/// Shipped bundles lie in the streaming folder of the built content, named "<id>.pack".
class BaseLocalAssetLoader : public ILocalAssetLoader {
public:
    static constexpr char AssetManifestPath[] = "assetManifests";

    BaseLocalAssetLoader() { BaseLocalAssetLoader::Init(); }

    bool IsLocalResource(const std::string& assetId) const override { return localAssets_.contains(assetId); }
    Routine LoadAssetBundle(std::string assetId, AssetOpenedCallback onComplete) override;
    std::shared_ptr<AssetManifest> LoadAssetManifest(const std::string& assetId) const override;
    bool IsRequiredResource(const std::string& assetId) const override;

    virtual std::filesystem::path GetLocalBundlePath(const std::string& assetId) const;
    /// Reads the lists; the constructor does.
    virtual void Init();

    static std::filesystem::path StreamingAssetsPath();

protected:
    std::set<std::string> localAssets_;
    std::vector<std::string> requiredResources_;
};

/// Also a bundle of the expansion file, when the device has one. The desktop has none.
class AndroidLocalAssetLoader final : public BaseLocalAssetLoader {
public:
    AndroidLocalAssetLoader() { AndroidLocalAssetLoader::Init(); }

    bool IsLocalResource(const std::string& assetId) const override;
    Routine LoadAssetBundle(std::string assetId, AssetOpenedCallback onComplete) override;
    void Init() override;

    bool IsObbResource(const std::string& assetId) const;
    bool IsObbAvaible() const { return GetObbFilePath().has_value(); }
    static std::optional<std::filesystem::path> GetObbFilePath() { return std::nullopt; }

protected:
    std::vector<std::string> obbResources_;
};

}  // namespace Core
