#include "assets/AssetPreloadModel.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Resources.h"

namespace Core {

AssetPreloadData AssetPreloadData::Parse(const Vornix::JSONNode& data) {
    const int32_t maxLevel = data["maxLevel"].AsInt();
    return {.AssetId = data["assetId"].Value(),
            .MinLevel = data["minLevel"].AsInt(),
            .MaxLevel = maxLevel == 0 ? NoMaxLevel : maxLevel};
}

Engine::OrderedMap<std::string, AssetPreloadData> AssetPreloadData::ParseArray(const Vornix::JSONNode& data) {
    Engine::OrderedMap<std::string, AssetPreloadData> rules;
    for (const Vornix::JSONNode& element : data.Childs()) {
        AssetPreloadData rule = Parse(element);
        if (rules.count(rule.AssetId) == 0) rules.emplace(rule.AssetId, std::move(rule));
    }
    return rules;
}

std::string AssetPreloadData::ToString() const {
    return fmt::format("Asset: {}, minLevel: {}, maxLevel: {}", AssetId, MinLevel, MaxLevel);
}

bool AssetPreloadModel::CheckAssetRules(const std::string& /*assetId*/) const {
    throw std::logic_error("not implemented");
}

}  // namespace Core
