#pragma once

#include <vector>

#include "core/popups/AbstractPopup.h"

namespace View {
class UISwipe;
}

namespace SlotsEngine {

/// One of the dots that show which page is open.
class PaytableDotItem final : public Engine::Component {
public:
    void SetFilled(bool filled);

    Ref<SceneObject> Empty;
    Ref<SceneObject> Filled;

    BOOST_DESCRIBE_CLASS(PaytableDotItem, (Engine::Component), (Empty, Filled), (), ())
};

/// Explains a machine on pages that go round, by swipe or by arrow.
class BasePaytablePopup : public Core::AbstractPopup {
public:
    /// Optional.
    Ref<Engine::Button> ArrowBack;
    Ref<Engine::Button> ArrowForward;
    Ref<View::UISwipe> Swiper;
    std::vector<Ref<SceneObject>> Pages;
    /// The first page's dot. The others are copies of it, to its right under `Bullets`.
    Ref<PaytableDotItem> FirstDot;
    Ref<SceneObject> Bullets;

protected:
    void OnStart() override;

    virtual void FillDotList();
    /// Moves on by that many pages.
    virtual void SetPage(int updateIndex);

private:
    Ref<PaytableDotItem> CreateDot(int dotNum);
    void UpdateDots();

    void OnSwiped(int dir);
    /// One page forward for 1, back for -1.
    void TurnPage(int direction);

    std::vector<Ref<PaytableDotItem>> dots_;
    int currPageIndex_ = 0;

    BOOST_DESCRIBE_CLASS(BasePaytablePopup, (Core::AbstractPopup),
                         (ArrowBack, ArrowForward, Swiper, Pages, FirstDot, Bullets), (), ())
};

}  // namespace SlotsEngine
