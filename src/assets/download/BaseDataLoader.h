#pragma once

#include <map>

#include "assets/AssetManagerBehaviour.h"
#include "assets/download/AssetDownloadProgress.h"
#include "assets/download/IDataLoader.h"

namespace Core {

/// The table of running downloads, and the two ways out of it.
class BaseDataLoader : public IDataLoader {
public:
    explicit BaseDataLoader(Ref<AssetManagerBehaviour> host) : host_(std::move(host)) {}

    void Init(std::shared_ptr<AssetUrlGetter> urlGetter, std::shared_ptr<IAssetManagerDataStorage> storage) override;

    void Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) override;
    bool IsLoading(const std::string& assetId) const override { return assetLoadProgress_.contains(assetId); }
    float GetProgress(const std::string&) const override { return 0; }
    bool IsWasLoaded(const std::string&) const override { return false; }

    void StopLoad(const std::string& assetId) override;
    void StopAllLoad() override;
    void DeleteAllProgress(const std::string&) override {}

protected:
    using Progress = std::shared_ptr<BaseAssetDownloadProgress>;

    virtual Progress CreateDownloadProgress() const { return std::make_shared<BaseAssetDownloadProgress>(); }
    /// Null when the asset is not being loaded.
    Progress FindProgress(const std::string& assetId) const;
    void AddProgress(Progress progress);

    // Both stop the download before they tell its caller, who may ask for it again at once.

    virtual void OnLoadComplete(const std::string& assetId);
    virtual void FailLoadAsset(const std::string& assetId, const std::string& error);

    // Why a request has failed, in the same words for every loader.

    static std::string DescribeError(const std::string& error);
    static std::string DescribeRefusal(int statusCode, const std::string& message, const std::string& body);

    Ref<AssetManagerBehaviour> host_;
    std::shared_ptr<AssetUrlGetter> urlGetter_;
    std::shared_ptr<IAssetManagerDataStorage> storage_;

private:
    Progress TakeProgress(const std::string& assetId);

    std::map<std::string, Progress> assetLoadProgress_;
};

}  // namespace Core
