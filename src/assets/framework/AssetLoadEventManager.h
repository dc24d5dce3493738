/*
 * Gives each stage of an asset's load its own event and a method that raises it, so that the order
 * of the arguments is fixed in one place. Listeners subscribe to the public events directly. The
 * methods are const because they change no state of this object, so a const reference is enough to
 * report through.
 */
#pragma once

#include <string>

#include <boost/describe.hpp>

#include "engine/base/Event.h"

namespace Core {

// The macro also describes the enumerators to Boost, so that their names can be had as text at run
// time.
BOOST_DEFINE_ENUM_CLASS(AssetLoadFailReason, Unknown, VerifyFail, ChildFail, LoadInMemoryError, DownloadFail,
                        ManifestDownloadFail)

/// Texts that go with a failure.
namespace AssetLoadFailReasonConst {
// `inline` gives each text a single definition, however many sources include this header.
inline constexpr char AssetIsNull[] = "asset is null";
inline constexpr char DownloadSaveException[] = "SaveException";
inline constexpr char DownloadLoadException[] = "LoadException";
inline constexpr char DownloadProgressIsNull[] = "Progress is null";
inline constexpr char FailNotInDownloadState[] = "Fail not downloading";
}  // namespace AssetLoadFailReasonConst

/// The framework's load events, for whoever listens. Subscribe with `Add`, leave with `Remove`.
class AssetLoadEventManager {
public:
    // Two bools stand side by side here, in memory before forced; swapping them still compiles.
    void StartLoadAsset(const std::string& assetId, bool loadInMemory, bool forceLoad) const {
        LoadAssetCalled.Raise(assetId, loadInMemory, forceLoad);
    }
    void DownloadStart(const std::string& assetId, bool forceLoad) const {
        AssetDownloadStart.Raise(assetId, forceLoad);
    }
    void DownloadComplete(const std::string& assetId, bool forceLoad) const {
        AssetDownloadComplete.Raise(assetId, forceLoad);
    }
    void LoadComplete(const std::string& assetId, bool forceLoad) const { AssetLoadComplete.Raise(assetId, forceLoad); }
    // The flag tells whether the unload was forced, unlike the load events, where it speaks of the
    // load.
    void UnloadComplete(const std::string& assetId, bool forceUnload) const {
        AssetUnloadComplete.Raise(assetId, forceUnload);
    }
    void VerifyFail(const std::string& assetId, const std::string& version) const {
        AssetVerifyFailed.Raise(assetId, version);
    }
    /// The short event first.
    void LoadFail(const std::string& assetId, bool forceLoad, AssetLoadFailReason reason,
                  const std::string& reasonData) const {
        // One failure raises both events, so a listener that counts failures should subscribe to
        // one of them.
        AssetLoadFail.Raise(assetId, forceLoad);
        AssetLoadFailWithReason.Raise(assetId, forceLoad, reason, reasonData);
    }

    /// With the id as the caller gave it, in memory, forced.
    Event<const std::string&, bool, bool> LoadAssetCalled;
    Event<const std::string&, bool> AssetDownloadStart;
    Event<const std::string&, bool> AssetDownloadComplete;
    Event<const std::string&, bool> AssetLoadComplete;
    Event<const std::string&, bool> AssetUnloadComplete;
    /// With the asset's minimum version.
    Event<const std::string&, const std::string&> AssetVerifyFailed;
    Event<const std::string&, bool> AssetLoadFail;
    // Carries the same id and flag as `AssetLoadFail`, plus the reason and its text.
    Event<const std::string&, bool, AssetLoadFailReason, const std::string&> AssetLoadFailWithReason;
};

}  // namespace Core
