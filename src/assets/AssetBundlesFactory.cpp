/*
 * Creates the parts of the asset pipeline and wires them together. The loader saves through the
 * cache manager, and the cache manager needs the version service and the CRC store, so asking for
 * a loader creates whatever is still absent. The order of calls matters: a version service meant
 * to be shared has to be created before the first loader or cache manager.
 */
#include "assets/AssetBundlesFactory.h"

#include "assets/AssetLog.h"
#include "assets/AssetManagerBehaviour.h"
#include "assets/BaseAssetVerifier.h"
#include "assets/cache/AssetVersionService.h"
#include "assets/cache/DiskCacheManager.h"
#include "assets/download/FileHttpAssetSave.h"
#include "assets/download/HttpAssetLoader.h"
#include "core/GameCore.h"

namespace Core {

// Without an active game core `behaviour_` stays null, and callers of `GetBehaviour` have to test
// for that.
AssetBundlesFactory::AssetBundlesFactory() {
    if (!GameCore::Active()) {
        LogAssetError("Could not instantiate AssetBundlesFactory: GameCore is not active");
        return;
    }
    SceneObject& holder = *Game().HolderSceneObject;
    // Looking first keeps a second factory from adding another component to the same holder.
    behaviour_ = holder.Find<AssetManagerBehaviour>();
    if (!behaviour_) behaviour_ = holder.Add<AssetManagerBehaviour>();
}

std::shared_ptr<IAssetManagerDataStorage> AssetBundlesFactory::GetDataStorage(std::string_view /*dataStorageName*/) {
    return std::make_shared<PlayerPrefsAssetManagerDataStorage>();
}

std::shared_ptr<BundleCrcStorage> AssetBundlesFactory::CreateBundleCrcStorage() {
    if (!bundleCrc_) bundleCrc_ = std::make_shared<BundleCrcStorage>();
    return bundleCrc_;
}

std::shared_ptr<DiskCacheManager> AssetBundlesFactory::CreateCacheManager() {
    if (cacheManager_) return cacheManager_;
    // Only a fallback for when no version service has been created yet.
    if (!assetVersionService_) CreateAssetVersionService(GetDataStorage(AssetVersionService::DataStorageName));
    // Stored before `Init`, so a manager whose preparation failed is kept too, and later calls
    // return it without trying again.
    cacheManager_ = std::make_shared<DiskCacheManager>(assetVersionService_, CreateBundleCrcStorage());
    try {
        cacheManager_->Init();
    } catch (const std::runtime_error& error) {
        // What is built in can be played without a cache.
        LogAssetError("Could not prepare the cache: {}", error.what());
    }
    return cacheManager_;
}

std::shared_ptr<AssetVersionService> AssetBundlesFactory::CreateAssetVersionService(
    std::shared_ptr<IAssetManagerDataStorage> storage) {
    // Replaces the factory's own pointer only. A cache manager that already exists goes on using
    // the service it was built with.
    assetVersionService_ = std::make_shared<AssetVersionService>(std::move(storage));
    return assetVersionService_;
}

std::shared_ptr<IDataLoader> AssetBundlesFactory::CreateAssetLoader() {
    auto loader = std::make_shared<HttpAssetLoader>(behaviour_);
    // Goes through the virtual `CreateCacheManager`, so a derived factory's cache is the one that
    // downloads are saved to.
    loader->SetAssetSaveService(std::make_shared<FileHttpAssetSave>(CreateCacheManager()));
    return loader;
}

std::shared_ptr<AssetUrlGetter> AssetBundlesFactory::CreateUrlGetter(
    std::shared_ptr<IAssetVersionService> assetVersionService) {
    return std::make_shared<AssetUrlGetter>(std::move(assetVersionService));
}

std::shared_ptr<BaseAssetVerifier> AssetBundlesFactory::CreateAssetVerifier(
    AssetCallback deleteAsset, std::shared_ptr<IAssetVersionService> assetVersionService) {
    return std::make_shared<BaseAssetVerifier>(std::move(deleteAsset), std::move(assetVersionService));
}

}  // namespace Core
