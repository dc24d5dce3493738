/*
 * Fills the closing caption with the journey's totals and wires the OK button to the inherited
 * close handler.
 */
#include "features/missions/view/JourneyCompletePopup.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

namespace SlotsEngine::Missions {

void JourneyCompletePopup::Show(int planets, int missions) {
    Caption->SetText(fmt::format("{} worlds crossed and all {} missions flown.\nThe whole galaxy is cheering for you!",
                                 planets, missions));
}

void JourneyCompletePopup::OnCreate() {
    AbstractPopup::OnCreate();
    // The button is optional, so a layout without one simply gets no handler here.
    if (OkButton) OkButton->OnClick.Add(Bind(this, &JourneyCompletePopup::OnCloseButton));
}

}  // namespace SlotsEngine::Missions
