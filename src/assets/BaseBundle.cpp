#include "assets/BaseBundle.h"

#include <algorithm>

#include <boost/core/demangle.hpp>

#include "assets/AssetBundlesManager.h"
#include "assets/AssetLog.h"
#include "core/GameCore.h"

namespace Core {
namespace {

std::optional<AssetState> StateAfter(AssetLoadState error) {
    switch (error) {
        case AssetLoadState::LoadImpossible:
        case AssetLoadState::NoCached: return AssetState::NoCache;
        case AssetLoadState::TemplateCastError: return AssetState::Unknown;
        case AssetLoadState::AlreadyUnloading: return AssetState::Unloading;
        case AssetLoadState::Missing: return AssetState::Missing;
        default: return std::nullopt;
    }
}

}  // namespace

std::string BaseBundle::InspectorValue() const {
    return fmt::format("State: {}, crc={}, Handlers={}, Bundle={}", Engine::EnumName(state_), Crc, loadHandlers_.size(),
                       engineBundle_ ? "{_inst_}" : "null");
}

void BaseBundle::SetState(AssetState state) {
    if (state_ == AssetState::Unloading) LogAssetError("AssetBundle '{}' is unloading", assetId_);
    state_ = state;
}

void BaseBundle::TriggerDownloaded(AssetLoadState result) {
    if (result == AssetLoadState::Ok) state_ = AssetState::Downloaded;
    // Emptied first, so that a listener who asks again hears of the next download.
    std::exchange(OnDownloaded, {}).Raise(result);
}

void BaseBundle::AddLoadHandler(const Ref<IAssetLoader>& loader) {
    if (std::ranges::find(loadHandlers_, loader) == loadHandlers_.end()) loadHandlers_.push_back(loader);
}

void BaseBundle::LoadFromDisk(OnLoaded callback) {
    isDamaged_ = false;
    Load(std::move(callback), false);
}

void BaseBundle::Load(OnLoaded callback, bool isFetchedAgain) {
    if (IsLoadError(AssetLoadState::Ok, callback)) return;
    const auto downloaded = [=, this](AssetLoadState result) { Downloaded(result, callback, isFetchedAgain); };
    Game().AssetBundles->WaitDownloaded(assetId_, Bind(this, downloaded));
}

void BaseBundle::Downloaded(AssetLoadState error, OnLoaded callback, bool isFetchedAgain) {
    if (IsLoadError(error, callback) || state_ == AssetState::Loading) return;
    if (state_ >= AssetState::Loaded) return LoadedToMemory(callback, engineBundle_, isFetchedAgain);
    const auto opened = [=, this](const BundleHandle& handle) { LoadedToMemory(callback, handle, isFetchedAgain); };
    Game().AssetBundles->LoadFromDisk(assetId_, Bind(this, opened));
}

void BaseBundle::LoadedToMemory(const OnLoaded& callback, const BundleHandle& handle, bool isFetchedAgain) {
    if (IsLoadError(AssetLoadState::Ok, callback)) return;
    if (!handle) return NotOpened(callback, isFetchedAgain);
    SetState(AssetState::Loaded);
    engineBundle_ = handle;
    callback(AssetLoadState::Ok);
}

/// Whatever was wrong with the file, it is gone now, so it is fetched once more before the player is told. A download
/// that the network damaged is mended that way; a second failure means that the server's copy is damaged.
void BaseBundle::NotOpened(const OnLoaded& callback, bool isFetchedAgain) {
    SetState(AssetState::NoCache);
    const std::string damage = std::exchange(damage_, {});
    const std::string_view why = damage.empty() ? std::string_view("its file is missing") : damage;
    if (!isFetchedAgain) {
        LogAssetWarning("Asset '{}' not loaded to memory, fetching it again: {}", assetId_, why);
        return Load(callback, true);
    }
    LogAssetError("Asset '{}' not loaded to memory, nor once fetched again: {}", assetId_, why);
    isDamaged_ = true;
    callback(AssetLoadState::NoCached);
}

bool BaseBundle::IsLoadError(AssetLoadState error, const OnLoaded& callback) {
    if (error == AssetLoadState::Ok) {
        error = CheckLoadable();
    } else {
        NoteFailure(error);
    }
    if (error == AssetLoadState::Ok) return false;
    callback(error);
    return true;
}

AssetLoadState BaseBundle::CheckLoadable() {
    if (IsUnloaded()) {
        SetState(AssetState::Unloading);
        return AssetLoadState::AlreadyUnloading;
    }
    if (!GameCore::Active()) {
        LogAssetError("GameCore not active");
        SetState(AssetState::NoCache);
        return AssetLoadState::LoadImpossible;
    }
    const bool hasFailed = state_ == AssetState::Missing || state_ == AssetState::NoCache;
    if (hasFailed && !Game().AssetBundles->ReLoad(assetId_)) return AssetLoadState::NoCached;

    if (state_ == AssetState::Missing) {  // The new download could not even begin.
        NoteFailure(AssetLoadState::Missing);
        return AssetLoadState::Missing;
    }
    if (state_ == AssetState::Unknown) {
        LogState();
        return AssetLoadState::NotReady;
    }
    return AssetLoadState::Ok;
}

void BaseBundle::NoteFailure(AssetLoadState error) {
    if (const auto state = StateAfter(error)) SetState(*state);
    // The downloader has logged why the download failed, and whoever waits for it tells the player.
    if (error == AssetLoadState::Missing) {
        LogAssetWarning("Could not load asset '{}' in state={} ", assetId_, Engine::EnumName(state_));
    } else {
        LogState();
    }
    SetState(AssetState::NoCache);
}

void BaseBundle::LogState() const {
    LogAssetError("Could not load asset '{}' in state={} ", assetId_, Engine::EnumName(state_));
}

bool BaseBundle::CheckOpenFor(const std::type_info& type) const {
    if (state_ >= AssetState::Loaded && engineBundle_) return true;
    LogAssetError("Could not get {} from '{}': the asset must be loaded into memory first",
                  boost::core::demangle(type.name()), assetId_);
    return false;
}

void BaseBundle::LogNoneOf(const std::type_info& type) const {
    LogAssetError("No objects of type {} were found in '{}'", boost::core::demangle(type.name()), assetId_);
}

void BaseBundle::UnloadFromMemory(bool deletedUsages) {
    if (!engineBundle_) return;
    if (deletedUsages) SetState(AssetState::Unloading);
    isUnloaded_ = true;
    std::exchange(engineBundle_, nullptr)
        ->Unload(deletedUsages ? Engine::TakenTemplates::Destroy : Engine::TakenTemplates::Keep);
}

void BaseBundle::CloseUntilNeeded() {
    if (!engineBundle_ || IsUnloaded() || state_ < AssetState::Loaded) return;
    std::exchange(engineBundle_, nullptr)->Unload(Engine::TakenTemplates::Destroy);
    cachedTemplates_.clear();
    state_ = AssetState::Verified;
}

void BaseBundle::Dispose() {
    if (!IsUnloaded()) UnloadFromMemory(true);
}

}  // namespace Core
