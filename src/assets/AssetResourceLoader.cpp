#include "assets/AssetResourceLoader.h"

#include "assets/AssetBundlesManager.h"
#include "assets/AssetLog.h"
#include "assets/AssetManagerUtils.h"
#include "assets/cache/AssetVersionService.h"
#include "core/GameCore.h"

namespace Core {
namespace {

bool CheckCoreActive() {
    if (!GameCore::Active()) LogAssetError("GameCore not active");
    return GameCore::Active();
}

// Both come from the server, and go into paths that are written and deleted.
bool CheckStorable(const std::string& assetId, const std::string& version) {
    using namespace AssetManagerUtils;
    if (IsSafePathPart(DeleteResExtension(assetId)) && IsSafePathPart(version)) return true;
    LogAssetError("Skipping asset '{}' of version '{}': not a usable name or version", assetId, version);
    return false;
}

}  // namespace

template <class T>
auto AssetResourceLoader<T>::Create(std::string promoId, std::string assetId, const std::string& version,
                                    const std::string& crc, bool loadToMemory, DataCallback dataCallback)
    -> std::shared_ptr<AssetResourceLoader> {
    if (!CheckCoreActive() || !CheckStorable(assetId, version)) return nullptr;
    Game().AssetBundles->AssetVersionService().SetCurrentAssetVersion(assetId, version);
    return std::make_shared<AssetResourceLoader>(std::move(promoId), std::move(assetId), crc, loadToMemory,
                                                 std::move(dataCallback));
}

template <class T>
AssetResourceLoader<T>::AssetResourceLoader(std::string promoId, std::string assetId, const std::string& crc,
                                            bool loadToMemory, DataCallback dataCallback)
    : Features::AbstractLoader<T>(std::move(promoId), std::move(dataCallback)),
      assetId_(std::move(assetId)),
      loadToMemory_(loadToMemory) {
    if (!CheckCoreActive()) return;
    if (assetId_.empty()) {
        LogAssetError("Could not load asset with empty pathName.");
        return;
    }
    this->BeginLoading();
    assetBundle_ = Game().AssetBundles->AddBundle<T>(assetId_, Unowned([crc](BaseBundle& made) { made.Crc = crc; }));
    assetBundle_->AddLoadHandler(this);
}

template <class T>
void AssetResourceLoader<T>::OnFinishCallback(AssetLoadState err) {
    if (err != AssetLoadState::Ok) {
        this->EndLoading(true);
        return this->InvokeLoadHandlers();
    }
    if (!loadToMemory_) return this->Finish(assetBundle_);
    this->EndLoading(false);
    this->SetData(assetBundle_);
    loadedToMemory_ = true;
}

template <class T>
void AssetResourceLoader<T>::OnDispose() {
    this->ClearLoadHandlers();
    if (IsLoaded() && CheckCoreActive()) Game().AssetBundles->RemoveBundle(assetId_);
}

template class AssetResourceLoader<BaseBundle>;
template class AssetResourceLoader<SceneBundle>;

}  // namespace Core
