#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/OrderedMap.h"
#include "util/collections/ListExtensions.h"

namespace Core::DictionaryExtentions {

/// The entry at a position in the map's order; a default entry when there is none.
template <class Map>
Map::value_type Index(const Map& map, int position) {
    if (position < 0 || position >= std::ssize(map)) return {};
    return *std::next(map.begin(), position);
}

template <class Key, class Value>
Engine::OrderedMap<Key, Value> ReverseOrder(const Engine::OrderedMap<Key, Value>& map) {
    return {map.rbegin(), map.rend()};
}

template <class Key, class Value>
Engine::OrderedMap<Key, Value> Shuffle(const Engine::OrderedMap<Key, Value>& map) {
    std::vector<std::pair<Key, Value>> entries(map.begin(), map.end());
    ArrayUtils::Shuffle(entries);
    return {entries.begin(), entries.end()};
}

template <class Key, class Value, class Less = std::less<>>
Engine::OrderedMap<Key, Value> SortByKey(const Engine::OrderedMap<Key, Value>& map, Less less = {}) {
    std::vector<std::pair<Key, Value>> entries(map.begin(), map.end());
    std::ranges::sort(entries, less, &std::pair<Key, Value>::first);
    return {entries.begin(), entries.end()};
}

/// Gives every enumerator of the key, in ascending order, a fresh value in place of any it had.
template <class Map>
void PopulateDictionaryEnumKeys(Map& map) {
    std::vector<typename Map::key_type> keys;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<typename Map::key_type>>(
        [&](auto enumerator) { keys.push_back(enumerator.value); });
    std::ranges::sort(keys);
    for (const auto key : keys) map[key] = {};
}

}  // namespace Core::DictionaryExtentions
