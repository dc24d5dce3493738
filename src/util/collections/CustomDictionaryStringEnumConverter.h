#pragma once

#include "engine/base/OrderedMap.h"

namespace Core {

/// A map whose JSON form names each key by its enumerator: {"Coins":1000,"Gems":5}. Reading skips unknown names.
template <class Enum, class Value>
using CustomDictionaryStringEnumConverter = Engine::OrderedMap<Enum, Value>;

}  // namespace Core
