#pragma once

#include "assets/AssetManagerUtils.h"
#include "assets/cache/IAssetVersionService.h"

namespace Core {

/// Forms every address on the content server: "<root><platform>/<version>/<folder>/<name>.pack".
class AssetUrlGetter {
public:
    static constexpr const char* UrlFileExtenstion = AssetManagerUtils::kBundleExtension;
    static constexpr const char* ManifestFileExtenstion = AssetManagerUtils::kManifestExtension;

    explicit AssetUrlGetter(std::shared_ptr<IAssetVersionService> versionService)
        : assetVersionService_(std::move(versionService)) {}
    virtual ~AssetUrlGetter() = default;

    std::string GetAssetUrl(const std::string& assetId) const;
    std::string GetManifestUrl(const std::string& assetId) const;

    /// Up to and including the version's folder.
    virtual std::string GetPath(const std::string& assetId) const;
    /// Empty until the login has told it.
    virtual std::string GetRootPath(const std::string& assetId) const;
    virtual std::string GetPlatformPath() const;

private:
    std::shared_ptr<IAssetVersionService> assetVersionService_;
};

}  // namespace Core
