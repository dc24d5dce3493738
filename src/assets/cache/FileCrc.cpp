/*
 * Opens the file on the calling thread, lets a worker compute the CRC from the stream, and turns
 * the job's result into an optional string.
 */
#include "assets/cache/FileCrc.h"

#include "assets/AssetLog.h"
#include "core/base/CRC32Jobs.h"
#include "util/files/FileSystemApi.h"

namespace Core {

void ComputeFileCrcInThread(const std::string& assetId, const std::string& fileName,
                            Callback<void(const std::optional<std::string>&)> onComputed) {
    std::shared_ptr<std::istream> file;
    try {
        // Opened before the job starts, so a file that does not open is logged and answered right
        // here.
        file = FileSystemApi::OpenRead(fileName);
    } catch (const std::runtime_error& error) {
        LogAssetError("Could not read asset '{}': {}", assetId, error.what());
        return onComputed(std::nullopt);
    }
    const auto answer = [onComputed](const ThreadBehaviour::Job& job) {
        // Given a pointer, `any_cast` yields null instead of throwing when the result holds no
        // string; that becomes the absent answer.
        const auto* const crc = std::any_cast<std::string>(&job.ThreadResult);
        onComputed(crc ? std::optional(*crc) : std::nullopt);
    };
    ThreadBehaviour::DoInThread(CRC32::GetCrc32StringInThread, Unowned(answer), std::move(file), "CalcCRC_" + assetId);
}

}  // namespace Core
