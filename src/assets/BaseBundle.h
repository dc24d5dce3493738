#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "assets/AssetCallbacks.h"
#include "assets/AssetState.h"
#include "core/base/EngineObject.h"
#include "engine/base/Event.h"
#include "engine/content/Bundle.h"

namespace Core {

/// A feature's loader that stands for a bundle.
class IAssetLoader {
public:
    virtual void OnFinishCallback(AssetLoadState err) = 0;

protected:
    ~IAssetLoader() = default;
};

/// One downloadable bundle, as the rest of the game sees it. `AssetBundlesManager` makes it and downloads its file.
class BaseBundle : public EngineObject {
public:
    using OnLoaded = Callback<void(AssetLoadState)>;

    template <std::derived_from<BaseBundle> T>
    static std::shared_ptr<T> Create(std::string assetId, AssetState state) {
        auto bundle = CreateInstance<T>();
        bundle->assetId_ = std::move(assetId);
        bundle->state_ = state;
        return bundle;
    }

    const std::string& AssetId() const { return assetId_; }
    AssetState State() const { return state_; }
    bool IsUnloaded() const { return isUnloaded_ || state_ == AssetState::Unloading; }
    /// Null unless it is open.
    const BundleHandle& EngineBundle() const { return engineBundle_; }
    virtual std::string InspectorValue() const;

    /// Opens it, after waiting for its download. One whose download or last opening failed is fetched again, and so
    /// is a file that fails its CRC check or does not open, once within the same load.
    void LoadFromDisk(OnLoaded callback);
    /// The last load found its file damaged, and a fresh download of it too.
    bool IsDamaged() const { return isDamaged_; }

    /// The templates in the open bundle that have a `T` on top, or all for `SceneObject`. None is an error in the log.
    template <class T>
    std::vector<Ref<T>> GetTemplatesFromAsset();

    /// Closes an open bundle for good. With `deletedUsages` the templates taken from it are destroyed too.
    void UnloadFromMemory(bool deletedUsages);
    /// Closes an open bundle, and destroys the templates taken from it, until it is asked for again: then its cached
    /// file, checked already, is opened anew.
    void CloseUntilNeeded();
    virtual void Dispose();

    // For the registry and the loaders

    void SetState(AssetState state);
    /// Tells and drops the listeners of `OnDownloaded`.
    void TriggerDownloaded(AssetLoadState result);
    /// Its file has failed its CRC check or has not opened, and has been deleted. `damage` says which, for the log.
    void NoteDamaged(std::string damage) { damage_ = std::move(damage); }
    /// It is only listed, never called: a feature that names bundles is not meant to become ready.
    void AddLoadHandler(const Ref<IAssetLoader>& loader);

    /// Of its file, as the server writes it; empty when the file is taken on trust.
    std::string Crc;
    Event<AssetLoadState> OnDownloaded;

private:
    /// `isFetchedAgain` within a load whose first file was damaged.
    void Load(OnLoaded callback, bool isFetchedAgain);
    void Downloaded(AssetLoadState error, OnLoaded callback, bool isFetchedAgain);
    void LoadedToMemory(const OnLoaded& callback, const BundleHandle& handle, bool isFetchedAgain);
    void NotOpened(const OnLoaded& callback, bool isFetchedAgain);
    /// True when the load ends here, and then the callback has been told why.
    bool IsLoadError(AssetLoadState error, const OnLoaded& callback);
    AssetLoadState CheckLoadable();
    void NoteFailure(AssetLoadState error);
    void LogState() const;

    bool CheckOpenFor(const std::type_info& type) const;
    void LogNoneOf(const std::type_info& type) const;

    std::string assetId_;
    AssetState state_ = AssetState::Unknown;
    bool isDamaged_ = false;
    std::string damage_;  // of the file that was deleted last
    bool isUnloaded_ = false;
    BundleHandle engineBundle_;
    std::map<std::type_index, std::any> cachedTemplates_;  // a vector<Ref<T>> under each T
    std::vector<Ref<IAssetLoader>> loadHandlers_;
};

template <class T>
std::vector<Ref<T>> BaseBundle::GetTemplatesFromAsset() {
    using Templates = std::vector<Ref<T>>;
    if (!CheckOpenFor(typeid(T))) return {};

    const auto cached = cachedTemplates_.find(typeid(T));
    if (state_ == AssetState::SomeTemplatesProcessed && cached != cachedTemplates_.end()) {
        auto templates = std::any_cast<Templates>(cached->second);
        std::erase_if(templates, [](const Ref<T>& each) { return !each; });
        return templates;
    }

    Templates templates = engineBundle_->FindAllTemplates<T>();
    if (templates.empty()) {
        LogNoneOf(typeid(T));
    } else {
        cachedTemplates_[typeid(T)] = templates;
        SetState(AssetState::SomeTemplatesProcessed);
    }
    return templates;
}

}  // namespace Core
