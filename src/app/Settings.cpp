/*
 * Reads the settings file into a `Settings` object and checks it. The YAML is first turned into
 * JSON whose leaves are all texts, and the reflection mapping then fills the fields from that.
 * Each mistake found here ends in `Fail`, so the error names the file.
 */
#include "app/Settings.h"

#include <yaml-cpp/yaml.h>

#include "engine/device/Files.h"
#include "engine/reflect/JsonMapping.h"

namespace App {
namespace {

using Engine::Json;

constexpr int kMaxDepth = 2;  // the file, and a group in it

/// Every setting is a text, so a salt of digits stays as it is written.
Json ToTexts(const YAML::Node& node, int depth = 0) {
    if (node.IsScalar()) return node.Scalar();
    // An empty file is a null node at depth 0 and gives an empty object. `Salt:` without a value
    // is null at depth 1 and gives an empty text, which `Load` refuses.
    if (node.IsNull()) return depth == 0 ? Json::object() : Json("");
    // The file is depth 0, its values depth 1 and the members of a group depth 2, so a map inside
    // a group is refused, as is a list anywhere.
    if (!node.IsMap() || depth == kMaxDepth) throw YAML::Exception(node.Mark(), "expected a text");

    Json group = Json::object();
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        // Without this check the later of two equal keys would silently replace the earlier.
        if (group.contains(key)) throw YAML::Exception(entry.first.Mark(), fmt::format("'{}' appears twice", key));
        group[key] = ToTexts(entry.second, depth + 1);
    }
    return group;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem) {
    throw Engine::DataError(fmt::format("{}: {}", file.string(), problem));
}

Json ReadDocument(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Engine::ReadFile(file);
    } catch (const std::filesystem::filesystem_error&) {
        Fail(file, "cannot be read");
    }
    try {
        return ToTexts(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from zero.
        Fail(file, fmt::format("line {}: {}", error.mark.line + 1, error.msg));
    }
}

void CompleteUrl(const std::filesystem::path& file, std::string_view key, std::string& url) {
    if (url.empty()) return;
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Fail(file, fmt::format("{} must begin with http:// or https://", key));
    }
    if (!url.ends_with('/')) url += '/';
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kFileName;
    Settings settings;
    if (!exists(file)) return settings;

    Engine::FromJson(ReadDocument(file), settings, {.Strict = true, .Place = file.string()});
    CompleteUrl(file, "ServerUrl", settings.ServerUrl);
    CompleteUrl(file, "DebugServerUrl", settings.DebugServerUrl);
    if (settings.Salt.empty()) Fail(file, "Salt must not be empty");
    if (Engine::EnumName(settings.Store).empty()) Fail(file, "Store is no known store");
    return settings;
}

// The reference points into this object and must not outlive it.
const std::string& Settings::ActiveServerUrl() const {
    return Core::GameConfig::DebugVersion && !DebugServerUrl.empty() ? DebugServerUrl : ServerUrl;
}

}  // namespace App
