/*
 * Makes icon templates for ids that show a text, by copying a base icon and giving the copy its
 * own id and label. The base is chosen by the leading digits of the id: PrefixOrder decides the
 * order in which prefixes are tried, and InitIcons takes the first that matches. The copies live
 * under an inactive pool object and are registered through AddTemplate.
 */
#include "features/bonuses/HourlyIconFactory.h"

#include <algorithm>

#include "engine/reflect/Instantiate.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/view/icons/IconWithText.h"
#include "util/log/AppLogger.h"

namespace Features {
namespace {

using PrefixList = std::vector<std::pair<std::string, int>>;

/// Longer prefixes first when the configuration lists shorter ones first: the groups of one length are taken in the
/// reverse order of their first appearance.
PrefixList PrefixOrder(const Engine::OrderedMap<std::string, int>& prefixes) {
    // Prefixes listed as 1, 2, 10, 20, 100 give the lengths 1, 2, 3 and come out as 100, 10, 20,
    // 1, 2. The order matters because 1 also matches each id that begins with 10.
    std::vector<size_t> lengths;
    for (const auto& [prefix, base] : prefixes) {
        if (std::ranges::find(lengths, prefix.size()) == lengths.end()) lengths.push_back(prefix.size());
    }
    PrefixList ordered;
    for (auto length = lengths.rbegin(); length != lengths.rend(); ++length) {
        for (const auto& [prefix, base] : prefixes) {
            if (prefix.size() == *length) ordered.emplace_back(prefix, base);
        }
    }
    return ordered;
}

}  // namespace

void HourlyIconFactory::InitIcons() {
    const auto& model = SlotsEngine::SlotMainData::Instance()->SlotModel;
    if (!model) return;
    const SlotsEngine::BaseAdditionalConfig& config = model->AdditionalConfig;
    TextIconsPool = SceneObject::Create("TextIconsPool");
    // Copies placed under an inactive parent are not shown themselves.
    TextIconsPool->SetActive(false);

    Engine::OrderedMap<int, Ref<SlotsEngine::IconWithText>> templates;
    for (const SlotsEngine::ReelIconInfo& info : InitialIcons) {
        if (const auto labelled = info.Icon.As<SlotsEngine::IconWithText>()) templates.insert({info.IconId, labelled});
    }
    if (templates.empty()) {
        Core::AppLogger::LogError("HourlyIconFactory: no icon with a text among its icons");
        // The reels still need icons to show: the plain ones, which print no prize.
        return IconFactory::InitIcons();
    }
    const int defaultBase = templates.begin()->first;
    const PrefixList prefixes = PrefixOrder(config.IconIdPrefixToBaseId);

    ClearTemplates();
    for (const auto& [id, text] : config.IconsText) {
        // An id that already has an icon keeps it.
        if (Icons.count(id) != 0) continue;
        const std::string digits = std::to_string(id);
        // With 12 leading to base 5 and 1 to base 6, tried in that order, id 1203 copies icon 5,
        // id 134 copies icon 6, and id 900 falls back to the default.
        const auto match =
            std::ranges::find_if(prefixes, [&](const auto& entry) { return digits.starts_with(entry.first); });
        const int base = match != prefixes.end() ? match->second : defaultBase;
        const auto found = templates.find(base);
        // A base that is not among the icons with a text cannot carry the label, so the id gets no
        // template here.
        if (found == templates.end()) continue;

        const Ref<SlotsEngine::IconWithText> copy = Engine::Instantiate(found->second, TextIconsPool);
        copy->SetIconId(id);
        copy->SetText(text);
        AddTemplate(id, copy);
    }
}

}  // namespace Features
