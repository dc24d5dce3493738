/*
 * Fills a sheet with the support address, the player's id and three figures, and turns its
 * acceptance into a mailto link. ShowConversation sets up the sheet and its close handler; the
 * handler calls WriteMail and, when that fails, comes back to ShowConversation. The player and the
 * figures are those last given to Login and UpdateMetaData.
 */
#include "platform/desktop/DesktopSupportDesk.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/base/Service.h"
#include "engine/device/UrlOpener.h"
#include "platform/desktop/Sheet.h"

namespace Platform {
namespace {

std::string EscapeForUrl(std::string_view text) {
    std::string escaped;
    // As unsigned char, bytes above 127 stay in the range that isalnum accepts; a space becomes
    // %20.
    for (const unsigned char each : text) {
        escaped += std::isalnum(each) ? std::string(1, char(each)) : fmt::format("%{:02X}", each);
    }
    return escaped;
}

}  // namespace

void DesktopSupportDesk::ShowConversation() {
    if (FailsToOpen) throw std::runtime_error("the support desk does not answer");
    if (!sheet_) sheet_ = Sheet::Open("SupportSheet");
    sheet_->SetText("Address", Address);
    sheet_->SetText("Player", user_.Identifier);
    for (const char* key : {"Coins", "Gems", "Mission"}) sheet_->SetText(key, Figure(key));
    sheet_->OnClosed = Bind(this, [this](bool accepted) {
        // Close has already destroyed this sheet, so the reference is dropped first and a failed
        // mail gets a new sheet.
        sheet_ = nullptr;
        if (accepted && !WriteMail()) {
            ShowConversation();
            sheet_->SetText("Note", "No mail program opened: write to us");
        }
    });
}

std::string DesktopSupportDesk::Figure(const std::string& key) const {
    const auto found = metaData_.find(key);
    if (found == metaData_.end()) return "-";
    // A value that is not an int64_t must be a string, or std::get throws.
    const auto* number = std::get_if<int64_t>(&found->second);
    return number ? fmt::to_string(*number) : std::get<std::string>(found->second);
}

bool DesktopSupportDesk::WriteMail() const {
    const std::string subject = EscapeForUrl("Support for player " + user_.Identifier);
    return Engine::Service<Engine::UrlOpener>().Open(fmt::format("mailto:{}?subject={}", Address, subject));
}

}  // namespace Platform
