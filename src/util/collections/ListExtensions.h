#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Random.h"
#include "util/text/StringUtils.h"

namespace Core {
namespace ListExtensions {

/// Takes the first element off the list; an empty list gives the default value.
template <class List>
List::value_type Shift(List& list) {
    if (list.empty()) return {};
    auto first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// Takes the last element off the list; an empty list gives the default value.
template <class List>
List::value_type Pop(List& list) {
    if (list.empty()) return {};
    auto last = std::move(list.back());
    list.pop_back();
    return last;
}

std::string ConvertToString(const auto& sequence, std::string_view delimiter) {
    return StringUtils::Join(delimiter, sequence);
}

}  // namespace ListExtensions

namespace ArrayUtils {

/// Draws from the engine's source, never from a slot's stream.
void Shuffle(auto& list) {
    using std::swap;
    for (auto left = static_cast<int>(std::size(list)); left > 1; --left) {
        swap(list[Engine::Random::Range(0, left)], list[left - 1]);
    }
}

}  // namespace ArrayUtils
}  // namespace Core
