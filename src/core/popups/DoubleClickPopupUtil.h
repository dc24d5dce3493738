#pragma once

#include "engine/base/Callback.h"

namespace Core {

/// The taps on a count-up popup: the first hurries the count, the second closes the popup, and later ones do nothing.
class DoubleClickPopupUtil {
public:
    static constexpr int CLICK_TO_FAST_COUNT = 1;
    static constexpr int CLICK_TO_CLOSE = 2;
    /// Seconds after the end of its count at which such a popup closes by itself.
    static constexpr float DelayBeforeClose = 3;

    DoubleClickPopupUtil() = default;
    DoubleClickPopupUtil(Callback<void()> firstAction, Callback<void()> secondAction)
        : FirstClickAction(std::move(firstAction)), SecondClickAction(std::move(secondAction)) {}

    void OnClickHandler() {
        const int click = ++NumClicks;
        if (click == CLICK_TO_FAST_COUNT) FirstClickAction();
        if (click == CLICK_TO_CLOSE) SecondClickAction();
    }

    int NumClicks = 0;
    Callback<void()> FirstClickAction;
    Callback<void()> SecondClickAction;
};

}  // namespace Core
