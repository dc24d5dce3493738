#pragma once

#include <string>

#include "slots/view/cheats/BaseCheatPanel.h"

namespace SlotsEngine {

/// Forces the windows of the coming spins, and ends free spins.
class SlotCheatPanel final : public BaseCheatPanel {
private:
    void OnStart() override;
    void OnDestroy() override;
    bool DrawInspector() override;

    void DrawReelControls();
    void ChangeReelCheatState(bool state);

    std::string cheatReels_;
    bool disableBtnState_ = false;  // the windows are being forced
};

}  // namespace SlotsEngine
