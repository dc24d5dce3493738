/*
 * Files the icon's schemes in a tree by the decimal digits of their prefixes, once per icon
 * however often `Init` runs.
 */
#include "slots/view/icons/BaseDynamicReelIcon.h"

#include <string>
#include <utility>

#include "slots/engine/SlotConstants.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {

void BaseDynamicReelIcon::Init() {
    if (!std::exchange(isSchemeInited_, true)) GenerateSchemeGraph();
}

void BaseDynamicReelIcon::GenerateSchemeGraph() {
    for (const DynamicIconScheme& scheme : IconsScheme) {
        SchemeNode* node = &graph_;
        for (const char digit : std::to_string(scheme.Prefix)) {
            // A minus sign, or a scheme already met on the way, makes `node` null for the
            // remaining digits. With 12 stored, 123 fails at its third digit.
            node = node && !node->Scheme && digit != '-' ? &node->Next[digit - '0'] : nullptr;
        }
        if (node) {
            *node = {.Scheme = scheme};
        } else {
            Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal,
                                        "The icon prefix {} is negative or continues another", scheme.Prefix);
        }
    }
}

}  // namespace SlotsEngine
