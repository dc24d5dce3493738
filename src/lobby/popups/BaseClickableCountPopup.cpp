/*
 * Counts currentWin_ up to targetWin_ with a tween, shows the amount at each update, and closes
 * through a delayed call once the tween completes.
 */
#include "lobby/popups/BaseClickableCountPopup.h"

#include "core/scenes/ScreenManager.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/text/Text.h"
#include "util/text/StringUtils.h"

namespace View {

void BaseClickableCountPopup::SetWinAmount(int64_t winAmount) {
    // The count goes on from currentWin_, so a second call does not start again from 0.
    targetWin_ = winAmount;
    StartCounting();
}

void BaseClickableCountPopup::OnCreate() {
    AbstractPopup::OnCreate();
    // Kept awake until OnDestroy, since a long count needs no touch.
    Core::ScreenManager::NeverScreenSleep();
    doubleClickUtil_ = {Bind(this, &BaseClickableCountPopup::FirstClickAction),
                        Bind(this, &BaseClickableCountPopup::ClosePopupInternal)};
}

void BaseClickableCountPopup::OnDestroy() {
    Core::ScreenManager::EnableScreenSleep();
    AbstractPopup::OnDestroy();
}

void BaseClickableCountPopup::FirstClickAction() {
    // Nothing is left to skip when the gap is at most 1, as with 500 of 501, or when no tween
    // runs.
    if (targetWin_ - currentWin_ <= 1 || !winFieldTween_.IsActive()) return ClosePopupInternal();
    currentWin_ = targetWin_;
    StartCounting();
}

void BaseClickableCountPopup::StartCounting() {
    // Without this, the old tween would go on beside the new one and complete on its own, closing
    // the popup early.
    winFieldTween_.Kill();
    winFieldTween_ = Engine::Tween::Value(this, currentWin_, targetWin_, WinAnimationPlayTime)
                         .OnUpdate(Bind(this, &BaseClickableCountPopup::ShowAmount))
                         .OnComplete(Bind(this, &BaseClickableCountPopup::StopCounting));
    ShowAmount();
}

void BaseClickableCountPopup::StopCounting() {
    Core::Timers().DelayedCall(Core::DoubleClickPopupUtil::DelayBeforeClose,
                               Bind(this, &BaseClickableCountPopup::ClosePopupInternal));
}

void BaseClickableCountPopup::ShowAmount() {
    WinField->SetText(Core::StringUtils::NumberOrBlank(currentWin_));
}

}  // namespace View
