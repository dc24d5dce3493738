#pragma once

#include <cstdint>

#include "core/popups/AbstractPopup.h"
#include "core/popups/DoubleClickPopupUtil.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Text;
}

namespace View {

/// A popup that counts a win up and closes a little later. The first tap on its close button shows the whole amount,
/// and the second closes it.
class BaseClickableCountPopup : public Core::AbstractPopup {
public:
    /// Starts the count.
    void SetWinAmount(int64_t winAmount);
    void OnCloseButton() override { doubleClickUtil_.OnClickHandler(); }

    Ref<Engine::Text> WinField;
    float WinAnimationPlayTime = 20;  // seconds

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Jumps to the whole amount, which then stays up for the time of a count; closes if it is there already.
    virtual void FirstClickAction();

private:
    void StartCounting();
    void StopCounting();
    void ShowAmount();
    void ClosePopupInternal() { ClosePopup(false); }

    Core::DoubleClickPopupUtil doubleClickUtil_;
    int64_t currentWin_ = 0;
    int64_t targetWin_ = 0;
    Engine::Tween winFieldTween_;

    BOOST_DESCRIBE_CLASS(BaseClickableCountPopup, (Core::AbstractPopup), (WinField, WinAnimationPlayTime), (), ())
};

}  // namespace View
