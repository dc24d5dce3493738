/*
 * Keeps a machine's mechanics as a list without duplicates, in the order they were added, and
 * converts it to and from a JSON array.
 */
#include "slots/engine/data/SlotMechanicEnumerable.h"

#include "engine/reflect/JsonMapping.h"

namespace SlotsEngine {

SlotMechanicEnumerable::SlotMechanicEnumerable(std::initializer_list<SlotMechanicsEnum> mechanics) {
    for (const SlotMechanicsEnum mechanic : mechanics) Add(mechanic);
}

void SlotMechanicEnumerable::Add(SlotMechanicsEnum mechanic) {
    if (!Contains(mechanic)) list_.push_back(mechanic);
}

void SlotMechanicEnumerable::Add(std::string_view name) {
    // A name that matches no enumerator is dropped without an error.
    if (const auto mechanic = Engine::EnumFromName<SlotMechanicsEnum>(name)) Add(*mechanic);
}

bool SlotMechanicEnumerable::ReadFlag(SlotMechanicsEnum mechanic) const {
    std::optional<bool>& flag = flags_.at(static_cast<size_t>(mechanic));
    // The first call for a mechanic searches the list and fixes the answer for later calls, so a
    // mechanic has to be added before it is first asked about.
    if (!flag) flag = Contains(mechanic);
    return *flag;
}

}  // namespace SlotsEngine

namespace Engine {

using SlotsEngine::SlotMechanicEnumerable;

void JsonConverter<SlotMechanicEnumerable>::Read(const JsonReader& in, SlotMechanicEnumerable& mechanics) {
    mechanics = {};
    if (in.Value().is_null()) return;
    for (const JsonReader& item : in.Items()) {
        // Outside strict reading, one unknown name is skipped and the other items still load;
        // everything else goes through the enum's own conversion.
        if (item.Value().is_string() && !in.Rules().Strict) {
            mechanics.Add(item.Text());
        } else {
            mechanics.Add(item.As<SlotsEngine::SlotMechanicsEnum>());
        }
    }
}

Json JsonConverter<SlotMechanicEnumerable>::Write(const SlotMechanicEnumerable& mechanics) {
    Json names = Json::array();
    for (const auto mechanic : mechanics) names.push_back(EnumName(mechanic));
    return names;
}

}  // namespace Engine
