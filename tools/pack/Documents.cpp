/*
 * Turns a YAML document into compact JSON. The text is loaded into a node tree, which is converted
 * recursively with scalars as the leaves, and the result is written only once the whole tree has
 * converted, so a faulty document leaves the earlier output alone.
 */
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include "Steps.h"

namespace Pack {
namespace {

using Json = nlohmann::ordered_json;

/// Only an alias inside its own anchor goes deeper.
constexpr int kMaxDepth = 200;

// Succeeds only if the number takes up the whole text: 12px and an empty text give nothing.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Only true and false are booleans, so a label may say Yes, No, On or Off; and "007" stays a text.
Json ConvertScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // An unquoted scalar without a tag of its own has the tag "?"; an explicitly tagged one
    // therefore stays a text too.
    const bool isQuoted = node.Tag() != "?";
    if (isQuoted) return text;
    if (text == "true" || text == "false") return text == "true";
    if (const auto whole = Parse<int64_t>(text)) return fmt::to_string(*whole) == text ? Json(*whole) : Json(text);
    // from_chars also reads inf and nan, which JSON cannot express as numbers; they stay texts.
    if (const auto number = Parse<double>(text); number && std::isfinite(*number)) return *number;
    return text;
}

Json Convert(const YAML::Node& node, int depth) {
    if (depth > kMaxDepth) throw YAML::Exception(node.Mark(), "an alias contains itself");
    if (node.IsScalar()) return ConvertScalar(node);

    Json result;
    if (node.IsSequence()) {
        result = Json::array();
        for (const YAML::Node& item : node) result.push_back(Convert(item, depth + 1));
    } else if (node.IsMap()) {
        result = Json::object();
        for (const auto& member : node) {
            const YAML::Node& key = member.first;
            if (!key.IsScalar()) throw YAML::Exception(key.Mark(), "a key must be a text");
            // Without this check the later value would silently replace the earlier one.
            if (result.contains(key.Scalar())) {
                throw YAML::Exception(key.Mark(), fmt::format("'{}' appears twice", key.Scalar()));
            }
            result[key.Scalar()] = Convert(member.second, depth + 1);
        }
    }
    // Still null here for an empty YAML value.
    return result;
}

}  // namespace

void ConvertDocument(const fs::path& source, const fs::path& output) {
    try {
        WriteFile(output, Convert(YAML::Load(ReadFile(source)), 0).dump());
    } catch (const YAML::Exception& error) {
        // The mark counts lines from zero.
        throw std::runtime_error(fmt::format("line {}: {}", error.mark.line + 1, error.msg));
    }
}

}  // namespace Pack
