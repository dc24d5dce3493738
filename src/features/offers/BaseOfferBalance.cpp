/*
 * Parses an offer's resource list on demand and reads its JSON, where the minimum mission has two
 * names.
 */
#include "features/offers/BaseOfferBalance.h"

#include "engine/reflect/JsonMapping.h"

const Features::FeatureResources& Features::BaseOfferBalance::Resources() const {
    // Later calls reuse the parsed list, even if ResourceId has changed since.
    if (!resources_) resources_ = FeatureResources::Parse(ResourceId);
    return *resources_;
}

void Engine::JsonConverter<Features::BaseOfferBalance>::Read(const JsonReader& in,
                                                             Features::BaseOfferBalance& balance) {
    in.ReadFields(balance);
    // Of the two names, the later in the text wins.
    for (const JsonReader& member : in.Members()) {
        if (member.Key() == "MinLevel" || member.Key() == "MinMission") member.Read(balance.MinMission);
    }
}
