#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Sequence.h"
#include "features/offers/BaseBonusOfferPopup.h"

namespace Core {
class PriceModel;
}

namespace Features {

class OfferBuyItem;

/// An offer of several prices, each with its buy button. Any purchase while it is open closes it, and can be
/// followed by a popup that shows what the purchase brought.
class MultiItemOfferController final : public BaseBonusOfferPopup {
public:
    static constexpr char SuccessMessage[] = "Congratulations!";

    /// Listens to every successful purchase while it is open.
    void OnPaySuccess(const std::shared_ptr<Core::PriceModel>& price);

    /// In display order. Those beyond the number of prices repeat the last one.
    std::vector<Ref<OfferBuyItem>> BuyItems;
    bool ShowSuccessPopup = true;
    /// The first three throb in a loop.
    std::vector<Ref<SceneObject>> Items;
    Ref<SceneObject> Title;  // for the template; the code leaves it alone
    Engine::Ease Easing = Engine::Ease::InOutSine;
    float Duration = 0.5f;  // seconds of one shake
    int Vibrato = 5;
    int Randomness = 5;  // degrees
    Engine::Vec3 Strength{0};
    Engine::Vec3 Scale{0};  // for the template

protected:
    void InitOffer() override;

private:
    static constexpr float kHoverDelay = 0.1f;  // seconds
    static constexpr double kItemStarts[] = {0, 0.3, 0};

    void OnStart() override;
    void OnDestroy() override;
    Routine Hover();

    Engine::Sequence itemHoverSequence_;

    BOOST_DESCRIBE_CLASS(MultiItemOfferController, (BaseBonusOfferPopup),
                         (BuyItems, ShowSuccessPopup, Items, Title, Easing, Duration, Vibrato, Randomness, Strength,
                          Scale),
                         (), ())
};

}  // namespace Features
