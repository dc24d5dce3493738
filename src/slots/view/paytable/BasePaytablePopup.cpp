/*
 * Shows one page at a time and keeps a row of dots in step with it. Arrows and swipes go to
 * `TurnPage`, which wraps the page number round, and on to `SetPage`, which switches the pages and
 * repaints the dots.
 */
#include "slots/view/paytable/BasePaytablePopup.h"

#include "core/timers/IDelayedCallService.h"
#include "engine/reflect/Instantiate.h"
#include "engine/widgets/Button.h"
#include "lobby/widgets/UISwipe.h"

namespace SlotsEngine {
namespace {

constexpr float kDotSpacing = 63;
constexpr float kFirstDotDelay = 0.2f;  // seconds

}  // namespace

void PaytableDotItem::SetFilled(bool filled) {
    Empty->SetActive(!filled);
    Filled->SetActive(filled);
}

void BasePaytablePopup::OnStart() {
    Swiper->OnSwipe.Add(Bind(this, &BasePaytablePopup::OnSwiped));
    if (ArrowForward) ArrowForward->OnClick.Add(Bind(this, [this] { TurnPage(1); }));
    if (ArrowBack) ArrowBack->OnClick.Add(Bind(this, [this] { TurnPage(-1); }));

    // A step of 0 shows the starting page. `dots_` is still empty here, so the repaint inside does
    // nothing yet.
    SetPage(0);
    FillDotList();
    Core::Timers().DelayedCall(kFirstDotDelay, Bind(this, &BasePaytablePopup::UpdateDots));
}

void BasePaytablePopup::FillDotList() {
    // Emptied before it is copied, so that the copies start out empty too.
    FirstDot->SetFilled(false);
    dots_ = {FirstDot};
    for (int page = 1; page < std::ssize(Pages); ++page) dots_.push_back(CreateDot(page));
}

// Placed in the popup's own space, because the popup may still be popping open.
Ref<PaytableDotItem> BasePaytablePopup::CreateDot(int dotNum) {
    const Ref<PaytableDotItem> dot = Engine::Instantiate(FirstDot, Bullets);
    SceneObject& object = dot->Object();
    // Counted from the first dot, where the copy starts: dot 2 moves 63 * 2 = 126 to the right.
    object.SetLocalPosition(object.LocalPosition() + Engine::Vec3(kDotSpacing * static_cast<float>(dotNum), 0, 0));
    return dot;
}

void BasePaytablePopup::SetPage(int updateIndex) {
    currPageIndex_ += updateIndex;
    for (int page = 0; page < std::ssize(Pages); ++page) Pages[page]->SetActive(page == currPageIndex_);
    UpdateDots();
}

void BasePaytablePopup::UpdateDots() {
    for (int page = 0; page < std::ssize(dots_); ++page) dots_[page]->SetFilled(page == currPageIndex_);
}

// The page follows the finger: a swipe to the left brings in the next one.
void BasePaytablePopup::OnSwiped(int dir) {
    // Values other than 1 and -1 turn nothing.
    if (std::abs(dir) == 1) TurnPage(-dir);
}

void BasePaytablePopup::TurnPage(int direction) {
    const int count = static_cast<int>(Pages.size());
    // `SetPage` takes a step and not a page, so the current index is subtracted again. Going back
    // from page 0 of 4 gives (0 - 1 + 4) % 4 = 3, a step of 3; adding the count keeps the
    // remainder from being negative.
    if (count > 0) SetPage((currPageIndex_ + direction + count) % count - currPageIndex_);
}

}  // namespace SlotsEngine
