/*
 * Hands a typed text to SlotMainData as the reels to force, and takes it back when it is cleared,
 * disabled or the panel is destroyed. ChangeReelCheatState is the one place that switches the
 * cheat on, so `disableBtnState_` follows what was last sent. The free spin button appears while
 * spins are left.
 */
#include "slots/view/cheats/SlotCheatPanel.h"

#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"

namespace SlotsEngine {
namespace {

constexpr float kPositionX = 30;
constexpr float kReelsFieldHeight = 40;
constexpr float kSkipButtonMargin = 2;

bool IsSlotOpen() {
    return SlotMain::Active() && SlotMainData::Active();
}

}  // namespace

void SlotCheatPanel::OnStart() {
    PositionX = kPositionX;
    IsActive = IsSlotOpen();
}

void SlotCheatPanel::OnDestroy() {
    // The data may be gone before the panel when the scene closes. If it is still there, the
    // forced reels must not outlast the panel.
    if (SlotMainData::Active()) SlotMainData::Instance()->RemoveCheatReels();
}

bool SlotCheatPanel::DrawInspector() {
    if (!IsSlotOpen()) return false;

    FreespinModel& freespins = SlotMainData::Instance()->FreespinModel();
    // Compared with zero rather than tested for more, because a negative count stands for
    // unlimited spins. Read once, so the height, 99 or 99 + 14 + 2 = 115, matches the buttons
    // drawn below.
    const bool hasFreespins = freespins.Freespins() != 0;
    PanelHeight = DefaultPanelHeight + (hasFreespins ? BtnHeight + kSkipButtonMargin : 0);
    if (!BaseCheatPanel::DrawInspector()) return false;

    DrawReelControls();
    Space();
    // Cleared during a spin, the count makes BaseFreespinController pay the series at the final
    // step, unless that spin awards more.
    if (hasFreespins && PlaceButton("Freespin Skip")) freespins.SetFreespins(0);
    return true;
}

void SlotCheatPanel::DrawReelControls() {
    // Every edit is applied at once and switches the cheat on, even if it was disabled before.
    if (AddEditStringField(cheatReels_, BtnWidth, kReelsFieldHeight)) ChangeReelCheatState(true);
    Space();
    if (PlaceButton("Clear Reels")) {
        cheatReels_.clear();
        ChangeReelCheatState(false);
    }
    Space();
    if (PlaceButton(disableBtnState_ ? DisableText : EnableText)) ChangeReelCheatState(!disableBtnState_);
}

void SlotCheatPanel::ChangeReelCheatState(bool state) {
    // An empty text cannot be forced, so "Enable" on an empty field leaves the cheat off.
    disableBtnState_ = state && !cheatReels_.empty();
    if (disableBtnState_) {
        SlotMainData::Instance()->SetCheatReels(cheatReels_);
    } else {
        SlotMainData::Instance()->RemoveCheatReels();
    }
}

}  // namespace SlotsEngine
