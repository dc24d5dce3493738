/*
 * Wires OK to closing and the help button to the support desk; Setup decides which of the two is
 * seen.
 */
#include "lobby/popups/ErrorPopup.h"

#include "engine/widgets/Button.h"
#include "server/integrations/HelpshiftManager.h"

namespace View {

void ErrorPopup::Setup(bool showHelpBtn) {
    // A template may lack either button, so each is tested on its own.
    if (OkButton) OkButton->Object().SetActive(!showHelpBtn);
    if (HelpButton) HelpButton->Object().SetActive(showHelpBtn);
}

void ErrorPopup::OnCreate() {
    AbstractPopup::OnCreate();
    if (OkButton) OkButton->OnClick.Add(Bind(this, &ErrorPopup::OnCloseButton));
    if (HelpButton) {
        HelpButton->OnDown.Add(ClickSound);
        HelpButton->OnClick.Add(Core::HelpshiftManager::StartService);
    }
}

}  // namespace View
