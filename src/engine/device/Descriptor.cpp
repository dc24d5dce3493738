/*
 * Opens a file, closes it on destruction and turns errno into an exception.
 */
#include "engine/device/Descriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

Descriptor::Descriptor(std::filesystem::path file, int flags)
    : file_(std::move(file)), number_(::open(file_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // Throwing here skips the destructor, so a negative number is never closed.
    if (number_ < 0) Fail("cannot open");
}

Descriptor::~Descriptor() {
    ::close(number_);
}

void Descriptor::Fail(const char* what) const {
    // Nothing that may change errno can come between the failed call and this.
    const std::error_code cause(errno, std::generic_category());
    throw std::filesystem::filesystem_error(what, file_, cause);
}

}  // namespace Engine
