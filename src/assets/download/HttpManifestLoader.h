#pragma once

#include "assets/download/BaseDataLoader.h"
#include "assets/download/HttpAssetManagerSettings.h"
#include "assets/framework/AssetManifest.h"
#include "engine/device/HttpExchange.h"

namespace Core {

class IManifestLoader {
public:
    using OnManifest = Event<const std::string&, const std::shared_ptr<AssetManifest>&>;

    virtual void AddManifestLoaded(OnManifest::Listener listener) = 0;
    virtual void RemoveManifestLoaded(const OnManifest::Listener& listener) = 0;

protected:
    ~IManifestLoader() = default;
};

/// A loader whose download is a manifest, told to `OnAssetManifestLoaded` before its caller.
class BaseManifestLoader : public BaseDataLoader, public IManifestLoader {
public:
    using BaseDataLoader::BaseDataLoader;

    void AddManifestLoaded(OnManifest::Listener listener) override { OnAssetManifestLoaded.Add(std::move(listener)); }
    void RemoveManifestLoaded(const OnManifest::Listener& listener) override { OnAssetManifestLoaded.Remove(listener); }

protected:
    void ManifestLoaded(const std::string& assetId, const std::shared_ptr<AssetManifest>& manifest);
    /// Hands on the manifest in `text`. One that does not parse is retried with `corruptReason`; one that names
    /// anything but the asset and its parts is refused at once.
    void ProcessManifestText(const std::string& assetId, std::string_view text, const std::string& corruptReason);
    /// Asks again at once, up to `RetryLimit` times; then fails with "LoadException: " and the reason.
    void RetryLoadingWithReason(const std::string& assetId, const std::string& reason);

    virtual int RetryLimit() const = 0;
    virtual void StartLoadRoutine(const std::string& assetId) = 0;

    OnManifest OnAssetManifestLoaded;
};

/// Fetches an asset's manifest in one piece, and asks again at once after a failure, `Settings.RetryCount` times.
/// A manifest that names anything but the asset and its parts is refused without another try.
class HttpManifestLoader final : public BaseManifestLoader {
public:
    using BaseManifestLoader::BaseManifestLoader;

    void Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) override;
    void StopLoad(const std::string& assetId) override;

    HttpAssetManagerSettings Settings;

private:
    int RetryLimit() const override { return Settings.RetryCount; }
    void StartLoadRoutine(const std::string& assetId) override;
    void OnFinished(Engine::HttpExchange& request, const std::string& assetId);
    void OnAnswer(const Engine::HttpResponse& response, const std::string& assetId);
    void OnLoadException(const std::string& assetId, const std::string& reason);

    std::map<std::string, std::shared_ptr<Engine::HttpExchange>> activeRequests_;
};

}  // namespace Core
