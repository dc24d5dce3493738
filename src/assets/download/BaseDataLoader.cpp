/*
 * Keeps one record for each running download, from `Load` until it completes, fails or is stopped.
 * Each of these ways out goes through `StopLoad`, which takes the record from the table and sets
 * `IsDisposed`, the sign for whoever still holds the record that the attempt is over.
 */
#include "assets/download/BaseDataLoader.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Core {

void BaseDataLoader::Init(std::shared_ptr<AssetUrlGetter> urlGetter,
                          std::shared_ptr<IAssetManagerDataStorage> storage) {
    urlGetter_ = std::move(urlGetter);
    storage_ = std::move(storage);
}

void BaseDataLoader::Load(const std::string& assetId, AssetCallback onComplete, AssetErrorCallback onError) {
    Progress progress = CreateDownloadProgress();
    progress->AssetId = assetId;
    progress->OnComplete = std::move(onComplete);
    progress->OnError = std::move(onError);
    AddProgress(std::move(progress));
}

void BaseDataLoader::AddProgress(Progress progress) {
    const std::string assetId = progress->AssetId;
    // Replacing the record would lose the first caller's callbacks without marking its attempt as
    // stopped.
    if (IsLoading(assetId)) throw std::logic_error(assetId + " is being loaded already");
    assetLoadProgress_[assetId] = std::move(progress);
}

auto BaseDataLoader::FindProgress(const std::string& assetId) const -> Progress {
    const auto found = assetLoadProgress_.find(assetId);
    return found != assetLoadProgress_.end() ? found->second : nullptr;
}

void BaseDataLoader::StopLoad(const std::string& assetId) {
    // For an unknown id `extract` gives an empty node and nothing happens, so stopping twice does
    // no harm. Neither callback is called.
    if (const auto entry = assetLoadProgress_.extract(assetId)) entry.mapped()->IsDisposed = true;
}

void BaseDataLoader::StopAllLoad() {
    // Walks a copy, since `StopLoad` removes entries from the table itself.
    for (const auto& [assetId, progress] : std::map(assetLoadProgress_)) StopLoad(assetId);
}

auto BaseDataLoader::TakeProgress(const std::string& assetId) -> Progress {
    // Fetched before the stop, which removes the table's own reference; the callbacks are still
    // needed afterwards.
    Progress progress = FindProgress(assetId);
    StopLoad(assetId);
    return progress;
}

void BaseDataLoader::OnLoadComplete(const std::string& assetId) {
    if (const Progress progress = TakeProgress(assetId)) progress->Complete();
}

void BaseDataLoader::FailLoadAsset(const std::string& assetId, const std::string& error) {
    // Without a record nobody is told, so a result that arrives after a stop is dropped.
    if (const Progress progress = TakeProgress(assetId)) progress->Error(error);
}

std::string BaseDataLoader::DescribeError(const std::string& error) {
    return "Request Finished with Error! " + (error.empty() ? "No Exception" : error);
}

std::string BaseDataLoader::DescribeRefusal(int statusCode, const std::string& message, const std::string& body) {
    // With 404, "Not Found" and the body "gone" it ends in "Status Code: 404-Not Found Message:
    // gone".
    return fmt::format("Request finished Successfully, but the server sent an error. Status Code: {}-{} Message: {}",
                       statusCode, message, body);
}

}  // namespace Core
