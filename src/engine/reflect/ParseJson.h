#pragma once

#include <string_view>

#include "engine/reflect/Json.h"

namespace Engine {

/// For a text from outside. Besides what is malformed it refuses what is nested so deeply that copying or printing it
/// would exhaust the stack. Throws.
Json ParseJson(std::string_view text);

}  // namespace Engine
