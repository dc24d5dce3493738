#pragma once

#include <nlohmann/ordered_map.hpp>

namespace Engine {

/// A map that keeps its entries in the order of insertion, for every map whose order shows. Look-ups are linear, and
/// inserting moves the entries, as in a vector.
template <class Key, class Value>
using OrderedMap = nlohmann::ordered_map<Key, Value>;

}  // namespace Engine
