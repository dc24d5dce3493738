#pragma once

#include <concepts>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/JsonReader.h"

namespace Core {

/// A map whose JSON form names each key by its enumerator: {"Coins":1000,"Gems":5}.
template <class Enum, class Value>
class CustomDictionaryStringEnumConverter : public Engine::OrderedMap<Enum, Value> {
public:
    using Base = Engine::OrderedMap<Enum, Value>;
    using Base::Base;
};

}  // namespace Core

/// Skips the names that this version does not know, so that the server can add kinds. In content they are mistakes.
template <class Map>
    requires std::derived_from<
        Map, Core::CustomDictionaryStringEnumConverter<typename Map::key_type, typename Map::mapped_type>>
struct Engine::JsonConverter<Map> {
    static void Read(const std::same_as<JsonReader> auto& in, Map& map) {
        if (in.Value().is_null()) return;
        map.clear();
        for (const JsonReader& member : in.Members()) {
            if (const auto key = EnumFromName<typename Map::key_type>(member.Key())) {
                member.Read(map[*key]);
            } else if (in.Rules().Strict) {
                member.Fail("no such name");
            }
        }
    }
};
