#pragma once

#include "engine/base/Ref.h"
#include "platform/ISupportDesk.h"

namespace Platform {

class Sheet;

/// Shows what the crew will want to know, and starts a mail to them that names the player.
class DesktopSupportDesk final : public ISupportDesk, public Engine::Tracked {
public:
    bool IsAvailable() const override { return Available; }
    /// Mail needs no account.
    void Install(const std::string&, const std::string&, const std::string&, const Values&) override {}

    void Login(User user) override { user_ = std::move(user); }
    void UpdateMetaData(Values metaData) override { metaData_ = std::move(metaData); }
    void ShowConversation() override;

    const User& CurrentUser() const { return user_; }
    const Values& MetaData() const { return metaData_; }

    std::string Address;

    // How it can be made to go wrong.
    bool Available = true;
    bool FailsToOpen = false;

private:
    std::string Figure(const std::string& key) const;
    /// False when no mail program opened; the sheet then stays, with the address on it.
    bool WriteMail() const;

    User user_;
    Values metaData_;
    Ref<Sheet> sheet_;
};

}  // namespace Platform
