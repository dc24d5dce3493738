/*
 * Keeps bundles, their manifests and unfinished downloads as files below one root. A download goes
 * to the path from `GetAssetTempFilePath` and takes the bundle's place in `ApplyTempFile`;
 * `GetAssetFromCache` opens a bundle once its check has passed. The other paths are derived from
 * the virtual `GetAssetFileName`, so a class that overrides it moves manifests and downloads along
 * with the bundles.
 */
#include "assets/cache/MobileCacheManager.h"

#include "assets/AssetLog.h"
#include "assets/framework/AssetManifest.h"
#include "assets/framework/PartialAssetBundleManager.h"
#include "core/GameCore.h"
#include "engine/content/Bundle.h"
#include "util/files/FileSystemApi.h"
#include "util/log/CrashLogger.h"

namespace Core {

void MobileCacheManager::Init() {
    BaseCacheManager::Init();
    const std::string root = GetCacheRootPath();
    // Made before it is listed, so that there is a folder to list on the first run.
    FileSystemApi::CreateDirectory(root);
    for (const std::string& file : FileSystemApi::GetFiles(root)) FileSystemApi::FileDelete(file);
}

std::string MobileCacheManager::GetCacheRootPath() const {
    return FileSystemApi::GetMainPath() + "files/";
}

std::string MobileCacheManager::GetAssetFileName(const std::string& assetId) const {
    return GetCacheRootPath() + PartialAssetBundleManager::GetFilePath(assetId) + CacheFileExtension;
}

int64_t MobileCacheManager::GetBundleSize(const std::string& assetId) const {
    return FileSystemApi::GetFileLength(GetAssetFileName(assetId));
}

void MobileCacheManager::CheckAndCreatePath(const std::string& assetId) {
    FileSystemApi::CreateDirectory(FileSystemApi::GetFilePath(GetAssetFileName(assetId)));
}

bool MobileCacheManager::CheckIsAssetCached(const std::string& assetId) {
    const std::string file = GetAssetFileName(assetId);
    if (!FileSystemApi::FileExists(file)) return false;
    // The tests run on each call; `BaseCacheManager::IsAssetCached` avoids that for an id already
    // in the set.
    if (CheckAssetCache()(assetId)) {
        AssetCached(assetId);
        return true;
    }
    // The manifest goes first: it lies beside the bundle, and `DeleteCachedFile` removes the
    // folder only when no file is left in it.
    RemoveAssetManifestFromDisk(assetId);
    DeleteCachedFile(file);
    return false;
}

void MobileCacheManager::PutAssetToCache(const std::string& assetId, std::string_view bytes) {
    CheckAndCreatePath(assetId);
    const std::string file = GetAssetFileName(assetId);
    FileSystemApi::WriteAllBytes(file, bytes);
    FileSystemApi::SetNoBackupFlag(file);
}

// The id and the callback are taken by value because the coroutine goes on after a frame, when a
// caller's references could be gone.
Routine MobileCacheManager::GetAssetFromCache(std::string assetId, AssetOpenedCallback onComplete) {
    // A file that is missing or fails its tests gives null, without raising `Damaged` here.
    if (!CheckIsAssetCached(assetId)) co_return onComplete(assetId, nullptr);
    if (GameCore::Active()) Game().CrashLogger->Log("[ASSETS] Load from disk " + assetId);

    co_await NextFrame();
    // The path is worked out after the wait, so a version stored during that frame already counts.
    const BundleHandle handle = Engine::Bundle::Open(GetAssetFileName(assetId));
    handle ? onComplete(assetId, handle) : OnOpenFailed(assetId, onComplete);
}

void MobileCacheManager::OnOpenFailed(const std::string& assetId, const AssetOpenedCallback& onComplete) {
    CacheCorrupted(assetId);
    // Listeners hear of the damage before the caller gets its null.
    Damaged().Raise(assetId, "its file does not open");
    onComplete(assetId, nullptr);
}

void MobileCacheManager::AssetDeletedFromCache(const std::string& assetId) {
    BaseCacheManager::AssetDeletedFromCache(assetId);
    const std::string file = GetAssetFileName(assetId);
    // Both files share a folder. While a download is left the first call keeps the folder, and the
    // second removes it.
    DeleteCachedFile(file);
    DeleteCachedFile(file + TempCacheFileExtension);
}

// A failure is logged and goes no further, so callers carry on even if the file is still there.
void MobileCacheManager::DeleteCachedFile(const std::string& path) try {
    FileSystemApi::FileDelete(path);
    const std::string folder = FileSystemApi::GetFilePath(path);
    if (FileSystemApi::DirectoryExists(folder) && FileSystemApi::GetFiles(folder).empty()) {
        FileSystemApi::DirectoryDelete(folder, false);
    }
} catch (const std::runtime_error& error) {
    LogAssetError("Could not delete from the cache: {}", error.what());
}

std::string MobileCacheManager::GetAssetTempFilePath(const std::string& assetId) {
    CheckAndCreatePath(assetId);
    return GetAssetFileName(assetId) + TempCacheFileExtension;
}

void MobileCacheManager::ApplyTempFile(const std::string& assetId) {
    const std::string file = GetAssetFileName(assetId);
    const std::string download = file + TempCacheFileExtension;
    // Tested before anything is deleted: without a download the present bundle must stay.
    if (!FileSystemApi::FileExists(download)) return;
    // The old file makes room first, so for a moment the bundle has no file under its own name.
    FileSystemApi::FileDelete(file);
    FileSystemApi::FileMove(download, file);
}

// Only the end is replaced: the data directory's own path may hold the bundle extension too.
std::string MobileCacheManager::GetManifestFileName(const std::string& assetId) const {
    const std::string file = GetAssetFileName(assetId);
    // "files/a.pack" is cut at position 7 to "files/a", and the manifest's extension follows.
    return file.substr(0, file.rfind(CacheFileExtension)) + ManifestFileExtension;
}

std::shared_ptr<AssetManifest> MobileCacheManager::LoadAssetManifestFromDisk(const std::string& assetId) {
    const std::string file = GetManifestFileName(assetId);
    if (!FileSystemApi::FileExists(file)) return nullptr;
    return AssetManifest::CreateFromString(FileSystemApi::ReadAllText(file));
}

void MobileCacheManager::SaveAssetManifestToDisk(const std::string& assetId, const AssetManifest& manifest) {
    // A manifest may be saved before its bundle has a file, so the folder is made here as well.
    CheckAndCreatePath(assetId);
    FileSystemApi::WriteAllText(GetManifestFileName(assetId), manifest.ToJsonString());
}

void MobileCacheManager::RemoveAssetManifestFromDisk(const std::string& assetId) {
    // Only the file goes; an emptied folder is left to `DeleteCachedFile`.
    FileSystemApi::FileDelete(GetManifestFileName(assetId));
}

}  // namespace Core
