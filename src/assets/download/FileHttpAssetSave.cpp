/*
 * Keeps a download's bytes in the temporary file the cache manager names for the asset. Each
 * operation asks for that path afresh from the id, so existence, length, deletion and writing all
 * concern the same file, and the length read here is where a resumed download goes on.
 */
#include "assets/download/FileHttpAssetSave.h"

#include "util/files/FileSystemApi.h"

namespace Core {

bool FileHttpAssetSave::IsWasLoaded(const std::string& assetId) const {
    return FileSystemApi::FileExists(cacheManager_->GetAssetTempFilePath(assetId));
}

int64_t FileHttpAssetSave::GetSavedDataLength(const std::string& assetId) const {
    return FileSystemApi::GetFileLength(cacheManager_->GetAssetTempFilePath(assetId));
}

void FileHttpAssetSave::DeleteSavedData(const std::string& assetId) {
    FileSystemApi::FileDelete(cacheManager_->GetAssetTempFilePath(assetId));
}

Routine FileHttpAssetSave::WriteBatch(const HttpAssetDownloadProgress& attempt, FragmentBatch batch,
                                      BaseAsyncWriter::IsDisposed isDisposed) {
    return writer_->WriteFileWatchRoutine(cacheManager_->GetAssetTempFilePath(attempt.AssetId), std::move(batch),
                                          attempt.WriteData, std::move(isDisposed));
}

void FileHttpAssetSave::OnFirstBatchSaved(const std::string& assetId) {
    // Set after the first batch, when there is a file to mark.
    FileSystemApi::SetNoBackupFlag(cacheManager_->GetAssetTempFilePath(assetId));
}

}  // namespace Core
