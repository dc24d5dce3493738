#include "assets/framework/BaseAssetLoaderManagerFactory.h"

#include "assets/AssetLog.h"
#include "assets/AssetManagerBehaviour.h"
#include "assets/BaseAssetVerifier.h"
#include "assets/cache/MobileCacheManager.h"
#include "assets/download/FileAssetManagerDataStorage.h"
#include "assets/download/FileHttpAssetSave.h"
#include "assets/download/HttpAssetLoader.h"
#include "assets/download/HttpManifestLoader.h"
#include "assets/download/LocalAssetLoader.h"
#include "assets/download/QualityAssetFilter.h"
#include "assets/framework/BaseAssetLoadManager.h"
#include "assets/framework/BaseAssetLoadQueue.h"
#include "assets/framework/BaseAssetVersionService.h"
#include "assets/framework/PartialAssetBundleManager.h"

namespace Core {

BaseAssetLoaderManagerFactory::BaseAssetLoaderManagerFactory(Engine::SceneObject& context)
    : behaviour_(context.Add<AssetManagerBehaviour>()) {
    behaviour_->ApplicationPause.Add(Bind(this, &BaseAssetLoaderManagerFactory::SaveDataStorages));
    behaviour_->ApplicationExit.Add(Bind(this, &BaseAssetLoaderManagerFactory::SaveDataStorages));
}

std::shared_ptr<BaseAssetLoadManager> BaseAssetLoaderManagerFactory::CreateAssetLoadManager() {
    auto manager = std::make_shared<BaseAssetLoadManager>();
    manager->Init(*this);
    return manager;
}

std::shared_ptr<BaseAssetVerifier> BaseAssetLoaderManagerFactory::CreateAssetVerifier(
    AssetCallback deleteAsset, std::shared_ptr<IAssetVersionService> versionService) {
    return std::make_shared<BaseAssetVerifier>(std::move(deleteAsset), std::move(versionService));
}

std::shared_ptr<InMemoryAssetManager> BaseAssetLoaderManagerFactory::CreateInMemoryAssetManager() {
    return std::make_shared<InMemoryAssetManager>();
}

std::shared_ptr<IAssetVersionService> BaseAssetLoaderManagerFactory::CreateAssetVersionService(
    std::shared_ptr<IAssetManagerDataStorage> storage) {
    return std::make_shared<BaseAssetVersionService>(std::move(storage));
}

std::shared_ptr<ILocalAssetLoader> BaseAssetLoaderManagerFactory::CreateLocalAssetLoader() {
    return std::make_shared<AndroidLocalAssetLoader>();
}

std::shared_ptr<IDataLoader> BaseAssetLoaderManagerFactory::CreateAssetLoader() {
    auto loader = std::make_shared<HttpAssetLoader>(behaviour_);
    loader->SetAssetSaveService(std::make_shared<FileHttpAssetSave>(CreateCacheManager()));
    return loader;
}

std::shared_ptr<AssetLoadStateManager> BaseAssetLoaderManagerFactory::CreateAssetLoadStateManager() {
    return std::make_shared<AssetLoadStateManager>();
}

std::shared_ptr<ICacheManager> BaseAssetLoaderManagerFactory::CreateCacheManager() {
    if (cacheManager_) return cacheManager_;
    cacheManager_ = std::make_shared<MobileCacheManager>();
    cacheManager_->Init();
    return cacheManager_;
}

std::shared_ptr<BaseAssetLoadQueue> BaseAssetLoaderManagerFactory::CreateAssetLoadQueue() {
    return std::make_shared<BaseAssetLoadQueue>();
}

std::shared_ptr<BaseManifestLoader> BaseAssetLoaderManagerFactory::CreateManifestLoader() {
    return std::make_shared<HttpManifestLoader>(behaviour_);
}

std::shared_ptr<AssetUrlGetter> BaseAssetLoaderManagerFactory::CreateUrlGetter(
    std::shared_ptr<IAssetVersionService> versionService) {
    return std::make_shared<AssetUrlGetter>(std::move(versionService));
}

void BaseAssetLoaderManagerFactory::AddPartialFilters(PartialAssetBundleManager& partialManager) {
    partialManager.AddAssetFilter(std::make_shared<BaseQualityAssetFilter>());
}

std::shared_ptr<AssetLoadEventManager> BaseAssetLoaderManagerFactory::CreateEventManager() {
    return std::make_shared<AssetLoadEventManager>();
}

std::shared_ptr<IAssetManagerDataStorage> BaseAssetLoaderManagerFactory::GetDataStorage(const std::string& name) {
    if (const auto known = dataStorages_.find(name); known != dataStorages_.end()) return known->second;
    // Made before it is listed, so that a refused name leaves no empty entry behind.
    auto made = std::make_shared<FileAssetManagerDataStorage>(name);
    return dataStorages_.emplace(name, std::move(made)).first->second;
}

std::shared_ptr<BuildInAssetManager> BaseAssetLoaderManagerFactory::CreateBuildInAssetManager() {
    return std::make_shared<BuildInAssetManager>();
}

std::shared_ptr<PartialAssetBundleManager> BaseAssetLoaderManagerFactory::CreatePartialManager() {
    auto manager = std::make_shared<PartialAssetBundleManager>();
    AddPartialFilters(*manager);
    return manager;
}

void BaseAssetLoaderManagerFactory::SaveDataStorages() {
    for (const auto& [name, storage] : dataStorages_) {
        try {
            storage->Save();
        } catch (const std::runtime_error& error) {
            LogAssetError("Could not write the store {}: {}", name, error.what());
        }
    }
}

}  // namespace Core
