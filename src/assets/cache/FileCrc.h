#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace Core {

/// A cached file's CRC-32 as eight upper-case hexadecimal digits, read on a worker thread. The answer comes at the end
/// of a frame, or at once when the file cannot be opened; it is absent, with a line in the log, when the file cannot be
/// read, and absent too when the worker fails.
void ComputeFileCrcInThread(const std::string& assetId, const std::string& fileName,
                            Callback<void(const std::optional<std::string>&)> onComputed);

}  // namespace Core
