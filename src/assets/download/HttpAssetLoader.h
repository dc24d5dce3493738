#pragma once

#include "assets/download/BaseAssetLoader.h"
#include "assets/download/BaseHttpAssetSave.h"
#include "assets/download/HttpAssetManagerSettings.h"
#include "engine/device/HttpExchange.h"

namespace Core {

class IHttpLoader {
public:
    /// Before `Init`.
    virtual void SetAssetSaveService(std::shared_ptr<BaseHttpAssetSave> saver) = 0;

protected:
    ~IHttpLoader() = default;
};

/// Streams bundles from the content server to a saver, and resumes a broken download where it stopped, in a later run
/// too. For that the bundle's size is stored under its id while it is incomplete; bytes saved without one are dropped.
class HttpAssetLoader final : public BaseAssetLoader, public IHttpLoader {
public:
    using BaseAssetLoader::BaseAssetLoader;

    void SetAssetSaveService(std::shared_ptr<BaseHttpAssetSave> saver) override { assetSave_ = std::move(saver); }
    void Init(std::shared_ptr<AssetUrlGetter> urlGetter, std::shared_ptr<IAssetManagerDataStorage> storage) override;

    /// An error begins with "LoadException: " when every attempt has failed, or with "SaveException: ".
    void Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) override;
    float GetProgress(const std::string& assetId) const override;
    bool IsWasLoaded(const std::string& assetId) const override { return assetSave_->IsWasLoaded(assetId); }

    void StopLoad(const std::string& assetId) override;
    void DeleteAllProgress(const std::string& assetId) override { storage_->DeleteKey(assetId); }

    HttpAssetManagerSettings Settings;

private:
    using Attempt = std::shared_ptr<HttpAssetDownloadProgress>;

    Progress CreateDownloadProgress() const override { return std::make_shared<HttpAssetDownloadProgress>(); }
    Attempt FindAttempt(const std::string& assetId) const;

    // Asking

    void Schedule(const Attempt& attempt, Routine routine);
    Routine StartLoadRoutine(Attempt attempt);
    Routine StartLoadWithTimeout(Attempt attempt);
    bool ApplyIfComplete(HttpAssetDownloadProgress& attempt);
    void SendRequest(const Attempt& attempt);

    // Receiving

    void OnLoadProgress(Engine::HttpExchange& request, const Attempt& attempt);
    Routine AbortAfterTimeOut(Attempt attempt);
    void OnStreamFragmentLoaded(Engine::HttpExchange& request, const Attempt& attempt);
    void FragmentRecieved(Engine::HttpExchange& request, const Attempt& attempt, bool finished);
    /// Why the answer is of no use, or nothing.
    std::optional<std::string> AcceptAnswer(const Engine::HttpExchange& request, HttpAssetDownloadProgress& attempt);
    void DiscardSavedData(HttpAssetDownloadProgress& attempt);
    void SaveFileSizeToPref(HttpAssetDownloadProgress& attempt, int64_t size);

    // Ending

    void RetryLoadingWithReason(const Attempt& attempt, const std::string& reason);
    void OnLoadException(const std::string& assetId, const std::string& reason);
    void OnSaveComplete(const std::string& assetId);
    void OnSaveException(const std::string& assetId, const std::exception& error);

    std::shared_ptr<BaseHttpAssetSave> assetSave_;
    std::map<std::string, std::shared_ptr<Engine::HttpExchange>> activeRequests_;
};

}  // namespace Core
