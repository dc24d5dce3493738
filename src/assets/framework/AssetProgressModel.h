#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace Core {

/// What the callers of one loading asset wait for. Each callback is called at most once.
class AssetProgressModel {
public:
    using Handler = Callback<void()>;
    using Handlers = std::vector<Handler>;

    explicit AssetProgressModel(std::string assetId) : AssetId(std::move(assetId)) {}

    /// Absent callbacks are skipped. Once wanted in memory, it stays so.
    void AddHandlers(bool loadInMemory, Handler onComplete, Handler onError);
    /// Whether a success is waited for; errors do not count.
    bool HaveHandlers() const { return !OnDownloadSuccess.empty() || !OnLoadInMemorySuccess.empty(); }
    /// The download's callbacks, and those of memory when it is there. A callback added meanwhile waits for the next.
    void Success(bool loadedInMemory);
    void Error();

    std::string AssetId;
    bool LoadInMemory = false;
    bool ForceLoad = false;
    Handlers OnDownloadSuccess;
    Handlers OnDownloadError;
    Handlers OnLoadInMemorySuccess;
    Handlers OnLoadInMemoryError;
};

}  // namespace Core
