/*
 * Collects callbacks in four lists, by download or memory and by success or error, and empties a
 * list as it calls it. An error reaches both kinds of waiters.
 */
#include "assets/framework/AssetProgressModel.h"

namespace Core {
namespace {

// The list is swapped for an empty one before the first call, so a handler may add handlers
// without disturbing this loop.
void CallDetached(AssetProgressModel::Handlers& handlers) {
    for (const auto& handler : std::exchange(handlers, {})) handler();
}

}  // namespace

void AssetProgressModel::AddHandlers(bool loadInMemory, Handler onComplete, Handler onError) {
    LoadInMemory = LoadInMemory || loadInMemory;
    if (onComplete) (loadInMemory ? OnLoadInMemorySuccess : OnDownloadSuccess).push_back(std::move(onComplete));
    if (onError) (loadInMemory ? OnLoadInMemoryError : OnDownloadError).push_back(std::move(onError));
}

void AssetProgressModel::Success(bool loadedInMemory) {
    CallDetached(OnDownloadSuccess);
    if (loadedInMemory) CallDetached(OnLoadInMemorySuccess);
}

void AssetProgressModel::Error() {
    CallDetached(OnDownloadError);
    CallDetached(OnLoadInMemoryError);
}

}  // namespace Core
