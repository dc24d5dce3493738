#pragma once

#include "assets/AssetCallbacks.h"
#include "assets/cache/IAssetManagerDataStorage.h"
#include "assets/download/AssetUrlGetter.h"

namespace Core {

/// Fetches assets by id, any number at a time but each only once at a time.
class IDataLoader : public Engine::Tracked {
public:
    virtual ~IDataLoader() = default;

    virtual void Init(std::shared_ptr<AssetUrlGetter> urlGetter, std::shared_ptr<IAssetManagerDataStorage> storage) = 0;

    /// One of the callbacks is called once, perhaps before this returns. By then the asset may be asked for again.
    /// Throws `std::logic_error` while it is being loaded.
    virtual void Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) = 0;
    virtual bool IsLoading(const std::string& assetId) const = 0;
    /// From 0 to 1.
    virtual float GetProgress(const std::string& assetId) const = 0;
    /// Whether a download has left data behind, whole or not.
    virtual bool IsWasLoaded(const std::string& assetId) const = 0;

    // Stopping calls no callback, and keeps what has been saved.

    virtual void StopLoad(const std::string& assetId) = 0;
    virtual void StopAllLoad() = 0;
    /// The next download will start from the first byte.
    virtual void DeleteAllProgress(const std::string& assetId) = 0;
};

}  // namespace Core
