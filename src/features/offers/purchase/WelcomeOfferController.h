#pragma once

#include <memory>

#include "engine/motion/Sequence.h"
#include "features/offers/BaseBonusOfferPopup.h"

namespace Core {
class PriceModel;
}
namespace Engine {
class Text;
}

namespace Features {

/// An offer of one price, bought with the popup's OK button. The popup closes at once, while the store goes on.
class WelcomeOfferController final : public BaseBonusOfferPopup {
public:
    void ProcessPayment();

    Ref<Engine::Text> Price;
    Ref<Engine::Text> BonusPercent;
    Ref<Engine::Text> CoinsAmount;
    Ref<Engine::Text> GemsAmount;
    // The template may show these; the price does not fill them.
    Ref<Engine::Text> Experience;
    Ref<Engine::Text> CoinsOldAmount;
    Ref<Engine::Text> GemsOldAmount;

    /// Tiles that throb at 0, 0.5 and 1 s of the loop.
    Ref<SceneObject> First;
    Ref<SceneObject> Second;
    Ref<SceneObject> Third;
    /// Grows to `Scale` once, in half of `Duration`.
    Ref<SceneObject> Title;
    float Duration = 0.5f;  // seconds of one shake
    int Vibrato = 5;
    int Randomness = 5;  // degrees
    Engine::Vec3 Strength{0};
    Engine::Vec3 Scale{0};

    std::shared_ptr<Core::PriceModel> PriceVO;

protected:
    void InitOffer() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Engine::Sequence tweenSequence_;

    BOOST_DESCRIBE_CLASS(WelcomeOfferController, (BaseBonusOfferPopup),
                         (Price, BonusPercent, CoinsAmount, GemsAmount, Experience, CoinsOldAmount, GemsOldAmount,
                          First, Second, Third, Title, Duration, Vibrato, Randomness, Strength, Scale, ProcessPayment),
                         (), ())
};

}  // namespace Features
