#pragma once

#include "assets/SceneBundle.h"
#include "features/loaders/AbstractLoader.h"

namespace Core {

/// A feature's loader for a bundle, `T` being `SceneBundle` or `BaseBundle`. Making it registers the bundle and so
/// queues its download. It does not end by itself: the game starts without waiting, and asks the registry later.
template <class T>
class AssetResourceLoader final : public Features::AbstractLoader<T>, public IAssetLoader {
public:
    using DataCallback = Features::AbstractLoader<T>::DataCallback;

    /// Null, with an error line, when the name or the version is empty or could lead out of the cache's folder.
    static std::shared_ptr<AssetResourceLoader> Create(std::string promoId, std::string assetId,
                                                       const std::string& version, const std::string& crc,
                                                       bool loadToMemory, DataCallback dataCallback);

    /// A bundle that is registered already keeps its CRC.
    AssetResourceLoader(std::string promoId, std::string assetId, const std::string& crc, bool loadToMemory,
                        DataCallback dataCallback);

    const std::string& AssetId() const { return assetId_; }
    const std::shared_ptr<T>& AssetBundle() const { return assetBundle_; }

    bool IsLoaded() const override { return (!loadToMemory_ || loadedToMemory_) && Features::BaseLoader::IsLoaded(); }
    void Load() override {}
    Routine GetLoadEnumerator() override { return {}; }

    void OnFinishCallback(AssetLoadState err) override;

private:
    void OnDispose() override;

    std::string assetId_;
    std::shared_ptr<T> assetBundle_;
    bool loadToMemory_;
    bool loadedToMemory_ = false;
};

extern template class AssetResourceLoader<BaseBundle>;
extern template class AssetResourceLoader<SceneBundle>;

}  // namespace Core
