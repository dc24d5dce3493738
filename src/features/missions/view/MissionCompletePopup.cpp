/*
 * Writes a mission's three rewards into their text fields and lets the OK button close the popup
 * through the inherited handler.
 */
#include "features/missions/view/MissionCompletePopup.h"

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine::Missions {

void MissionCompletePopup::Show(int64_t coins, int gems, int exp) {
    using Core::StringUtils::ToSmartNumber;
    // A double holds whole amounts exactly up to 2^53, about nine quadrillion.
    CoinsText->SetText(ToSmartNumber(static_cast<double>(coins), 0));
    GemsText->SetText(ToSmartNumber(gems, 0));
    ExpText->SetText(ToSmartNumber(exp, 0));
}

void MissionCompletePopup::OnCreate() {
    AbstractPopup::OnCreate();
    if (OkButton) OkButton->OnClick.Add(Bind(this, &MissionCompletePopup::OnCloseButton));
}

}  // namespace SlotsEngine::Missions
