#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace Core {

struct UserInfo;

/// Opens the support desk with the player named and the account's key figures attached.
class HelpshiftManager final : public Engine::Tracked {
public:
    static constexpr std::string_view HelpshiftLogChannel = "Helpshift";

    /// When that fails, or nobody is logged in yet, the game core starts a mail to the support address instead.
    static void StartService();

private:
    void Prepare();
    /// `profile` may be null.
    static void OpenConversation(const UserInfo* profile);

    bool isInstalled_ = false;
};

}  // namespace Core
