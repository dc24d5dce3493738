/*
 * Tries the player's own programs first, and falls back to a popup whose texts depend on whether
 * the link is mail or web.
 */
#include "lobby/popups/LinkPopup.h"

#include <boost/algorithm/string/predicate.hpp>

#include "core/popups/PopupManager.h"
#include "engine/base/Service.h"
#include "engine/device/UrlOpener.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

namespace View {
namespace {

constexpr std::string_view kMailScheme = "mailto:";

}  // namespace

void LinkPopup::Open(const std::string& url) {
    if (Engine::Service<Engine::UrlOpener>().Open(url)) return;
    // AddPopup may yield no popup, and then nothing is shown.
    if (const auto popup = Core::PopupManager::AddPopup<LinkPopup>()) popup->Show(url);
}

void LinkPopup::OnCreate() {
    AbstractPopup::OnCreate();
    if (OkButton) OkButton->OnClick.Add(Bind(this, &LinkPopup::OnCloseButton));
}

/// A mail's address is shown without its subject, as one would type it.
void LinkPopup::Show(std::string_view url) {
    const bool isMail = boost::istarts_with(url, kMailScheme);
    // In "mailto:abc?subject=x" the question mark is at 10, and 10 - 7 leaves the 3 characters of
    // "abc". Without one, find returns npos, and the count is still large enough to take the whole
    // rest.
    if (isMail) url = url.substr(kMailScheme.size(), url.find('?') - kMailScheme.size());
    if (Title) Title->SetText(isMail ? "NO MAIL APP" : "NO BROWSER");
    if (Message) {
        Message->SetText(isMail ? "No mail program could be opened here.\nWrite to us at this address:"
                                : "This link could not be opened here.\nType the address into your browser:");
    }
    if (Address) Address->SetText(std::string(url));
}

}  // namespace View
