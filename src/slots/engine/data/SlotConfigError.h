#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace SlotsEngine {

/// A machine's configuration does not fit together, such as an empty strip or a payline that misses a reel.
class SlotConfigError final : public std::runtime_error {
public:
    template <class... Args>
    explicit SlotConfigError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace SlotsEngine
