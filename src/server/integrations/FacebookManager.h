#pragma once

#include "engine/base/Event.h"

/// Links the account to the player's social one. When that belongs to another account, the player chooses between the
/// two. Either way the game then starts again, on the account that is linked.
namespace Core::FacebookManager {

inline constexpr char ChooseAccountPopup[] = "ChooseUserAccountPopup";

void Login();

// Raising either one empties both. A login that the player gives up raises neither.
/// Just before the game starts again, which waits for the player's balance to be stored.
Event<>& OnSuccess();
Event<>& OnError();

}  // namespace Core::FacebookManager
