#pragma once

#include <istream>
#include <memory>

#include "core/base/ThreadBehaviour.h"
#include "util/hash/CRC32.h"

/// Jobs for `ThreadBehaviour::DoInThread`. Their data is a `std::shared_ptr<std::istream>`, which they let go of.
namespace Core::CRC32 {

/// The result is a `uint32_t`.
inline void GetCrc32InThread(ThreadBehaviour::Job& job) {
    job.ThreadResult = GetCrc32(*std::any_cast<std::shared_ptr<std::istream>>(std::exchange(job.ThreadData, {})));
}

/// The result is a `std::string`.
inline void GetCrc32StringInThread(ThreadBehaviour::Job& job) {
    GetCrc32InThread(job);
    job.ThreadResult = AsString(std::any_cast<uint32_t>(job.ThreadResult));
}

}  // namespace Core::CRC32
