#pragma once

#include "slots/view/cheats/BaseCheatPanel.h"

namespace SlotsEngine {

/// The lobby's panel for the account: a new login, a new player, fresh downloads, and more or less money.
class MainCheatPanel final : public BaseCheatPanel {
private:
    void OnStart() override;
    bool DrawInspector() override;
};

}  // namespace SlotsEngine
