/*
 * Builds lookups between layer numbers and names from the enumerators of `Engine::SortingLayer`,
 * so a layer added there appears in both.
 */
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/draw/DrawOrder.h"
#include "engine/reflect/Describe.h"

/// The engine's sorting layers, from back to front.
namespace Core::LayersUtil {

inline Engine::OrderedMap<int, std::string> GetSortingLayers() {
    Engine::OrderedMap<int, std::string> names;
    // If two enumerators shared a value, the later name would replace the earlier.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Engine::SortingLayer>>(
        [&](auto layer) { names[static_cast<int>(layer.value)] = layer.name; });
    return names;
}

// Inverts the map above, built afresh on each call.
inline Engine::OrderedMap<std::string, int> GetSortingLayersNames() {
    Engine::OrderedMap<std::string, int> ids;
    for (const auto& [id, name] : GetSortingLayers()) ids[name] = id;
    return ids;
}

}  // namespace Core::LayersUtil
