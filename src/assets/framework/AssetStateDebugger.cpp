/*
 * Appends timestamped lines about assets to a text file. States arrive through StateChanged and
 * load events through the handlers that SetEventManager adds; both end in TrackAssetState, which
 * opens no lasting handle and writes one line per call.
 */
#include "assets/framework/AssetStateDebugger.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "assets/AssetLog.h"
#include "assets/framework/AssetLoadEventManager.h"
#include "engine/base/Clock.h"
#include "util/files/FileSystemApi.h"

namespace Core {

AssetStateDebugger::AssetStateDebugger() {
    FileSystemApi::FileDelete(Path());
}

std::string AssetStateDebugger::Path() const {
    return FileSystemApi::GetMainPath() + FileName;
}

void AssetStateDebugger::StateChanged(const std::string& assetId, AssetState state) {
    // A value without a described enumerator is written as "?".
    TrackAssetState(assetId, boost::describe::enum_to_string(state, "?"));
}

void AssetStateDebugger::TrackAssetState(const std::string& assetId, const std::string& state) {
    // A failed write is logged and dropped here, so that a full disk does not break the load that
    // reported the state.
    try {
        FileSystemApi::AppendAllText(
            Path(), fmt::format("{};{};{}\n", static_cast<float>(Engine::Clock::RealTime()), assetId, state));
    } catch (const std::runtime_error& error) {
        LogAssetError("Could not write {}: {}", FileName, error.what());
    }
}

void AssetStateDebugger::SetEventManager(const std::shared_ptr<AssetLoadEventManager>& events) {
    const auto line = [this](std::string text) {
        // `text` is captured by value because the handler outlives this call.
        return Bind(this, [this, text](const std::string& assetId, bool) { TrackAssetState(assetId, text); });
    };
    events->AssetDownloadComplete.Add(line("DownloadComplete"));
    events->AssetDownloadStart.Add(line("DownloadStart"));
    events->AssetLoadComplete.Add(line("LoadComplete"));
    events->AssetLoadFail.Add(line("LoadFail"));
    events->AssetUnloadComplete.Add(line("UnloadComplete"));
    events->LoadAssetCalled.Add(Bind(this, [this](const std::string& assetId, bool inMemory, bool force) {
        // With both flags set the line ends in "LoadAsset in memory force".
        TrackAssetState(assetId, std::string("LoadAsset ") + (inMemory ? "in memory" : "") + (force ? " force" : ""));
    }));
}

}  // namespace Core
