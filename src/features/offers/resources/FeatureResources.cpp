/*
 * Turns a feature's resource list to and from text, through the JSON serializer or from a bare
 * popup name.
 */
#include "features/offers/resources/FeatureResources.h"

#include <algorithm>

#include "util/json/Serializer.h"

Engine::Json Engine::JsonConverter<Features::ResSubtypes>::Write(Features::ResSubtypes kind) {
    return EnumName(kind);
}

namespace Features {

std::string ResItem::InspectorValue() const {
    return fmt::format("{}={} v={} crc={} grid={}", Engine::EnumName(Res), Name, Version, Crc, Pos.ToString());
}

std::string ResItem::ToString() const {
    return Core::Serializer::Serialize(*this);
}

FeatureResources FeatureResources::Parse(std::string_view text) {
    // A brace anywhere means JSON, and if that fails to parse the result is an empty list, not a
    // popup named after the text.
    if (text.find('{') != text.npos) {
        const auto parsed = Core::Serializer::Deserialize<FeatureResources>(text);
        return parsed ? *parsed : FeatureResources();
    }
    if (text.empty() || text.find('[') != text.npos) return {};
    return {.Items = {{.Res = ResSubtypes::Popup, .Name = std::string(text)}}};
}

const ResItem* FeatureResources::operator[](ResSubtypes kind) const {
    const auto found = std::ranges::find(Items, kind, &ResItem::Res);
    // Points into Items, so it is valid only until the list is changed or destroyed.
    return found != Items.end() ? &*found : nullptr;
}

std::string FeatureResources::ToString() const {
    return Core::Serializer::Serialize(*this);
}

}  // namespace Features
