/*
 * Parses a text with a callback that checks the depth and throws DataError once it exceeds 200.
 */
#include "engine/reflect/ParseJson.h"

#include <nlohmann/json.hpp>

namespace Engine {

Json ParseJson(std::string_view text) {
    constexpr int kMaxDepth = 200;
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kMaxDepth) throw DataError("the JSON is nested too deeply");
        return true;
    });
}

}  // namespace Engine
