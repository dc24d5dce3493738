/*
 * Turns OK and close into consent, and wires the optional policy link.
 */
#include "lobby/popups/GdprPopup.h"

#include "engine/widgets/Button.h"
#include "lobby/popups/LinkPopup.h"

namespace View {

void GdprPopup::OnCreate() {
    AbstractPopup::OnCreate();
    if (OkButton) OkButton->OnClick.Add(Bind(this, &GdprPopup::OnCloseButton));
    SubscribeOpenUrl(Link, UrlPrivacyPolicy);
}

void GdprPopup::SubscribeOpenUrl(const Ref<Engine::Button>& button, std::string url) {
    if (!button) return;
    button->OnDown.Add(ClickSound);
    button->OnClick.Add(Unowned([url = std::move(url)] { LinkPopup::Open(url); }));
}

void GdprPopup::OnCloseButton() {
    // The handlers are moved out before they run, so a second call finds an empty event and
    // consent is reported once.
    std::exchange(OnAgreed, {}).Raise();
    ClosePopup(false);
}

}  // namespace View
