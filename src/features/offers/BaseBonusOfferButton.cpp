/*
 * Runs a grid button that stands for one bonus offer. SetBonusItemManager ties it to the offer and
 * chooses its state, and Init then fills in the timer and the coin reward. A click either loads
 * the scene of an hourly bonus or opens a popup. The state is fixed when the offer is bound, so a
 * click also asks the manager whether the offer is still active.
 */
#include "features/offers/BaseBonusOfferButton.h"

#include "core/scenes/GameScenes.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/SceneController.h"
#include "engine/objects/World.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/bonuses/BonusItemController.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "features/offers/BaseOfferManager.h"
#include "lobby/ClickSound.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace Features {

void BaseBonusOfferButton::OnCreate() {
    GridItem::OnCreate();
    Button->OnClick.Add(Bind(this, &BaseBonusOfferButton::OpenBonusItem));
    // If an offer was bound before creation, Init has already decided whether the timer shows, and
    // that choice is kept.
    if (Timer && !bonusItemManager_) Timer->Object().SetActive(false);
}

void BaseBonusOfferButton::SetBonusItemManager(const Ref<BaseOfferManager>& manager) {
    bonusItemManager_ = manager;
    PromoId = manager->PromoId();
    // An inactive offer stops here, so Init neither subscribes to its strategy nor touches the
    // timer and reward.
    if (!IsActive()) return SetItemState(State::Disabled);
    SetItemState(manager->Balance()->ComingSoon ? State::ComingSoon : State::Enabled);
    Init();
}

bool BaseBonusOfferButton::IsActive() const {
    return bonusItemManager_ && bonusItemManager_->IsActive();
}

// Valid only once SetBonusItemManager has supplied an offer.
int BaseBonusOfferButton::Priority() const {
    return bonusItemManager_->Priority();
}

// Enabled shows the button and hides the ComingSoon object. In the ComingSoon state that object is
// shown and the button left as it was, or, where there is no such object, the button is hidden.
// Disabled hides the button and leaves the object alone.
void BaseBonusOfferButton::SetItemState(State state) {
    itemState_ = state;
    if (ComingSoon && state != State::Disabled) ComingSoon->SetActive(state == State::ComingSoon);
    if (!ComingSoon || state != State::ComingSoon) Button->Object().SetActive(state == State::Enabled);
}

void BaseBonusOfferButton::Init() {
    if (!bonusItemManager_) return;
    if (Timer) {
        IOfferStrategy& strategy = *bonusItemManager_->OfferStrategy();
        strategy.OnBonusUnlocked.AddOnce(Bind(this, &BaseBonusOfferButton::BonusUnlocked));
        strategy.OnTimerUpdate.AddOnce(Bind(this, &BaseBonusOfferButton::SetTimer));
        // Shows the present cooldown at once instead of waiting for the first timer update.
        SetTimer(strategy.Cooldown());
        Timer->Object().SetActive(!strategy.IsActive());
    }
    if (CoinsReward) {
        const int64_t coins = bonusItemManager_->Balance()->Config.CollectReward.AmountOf(Core::RewardType::Coins);
        // A negative amount is treated as 0.
        CoinsReward->SetText(Core::StringUtils::NumberOrBlank(std::max<int64_t>(coins, 0)));
    }
}

// Hours appear only when there are some, and do not wrap at a day: 125 seconds read 02:05, 3725
// read 1:02:05 and 90000 read 25:00:00.
void BaseBonusOfferButton::SetTimer(int seconds) {
    if (!Timer) return;
    const int hours = seconds / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    Timer->SetText(hours > 0 ? fmt::format("{}:{}", hours, rest) : rest);
}

void BaseBonusOfferButton::BonusUnlocked() {
    // Needs no check for a missing Timer, since Init subscribes this handler only when there is
    // one.
    Timer->Object().SetActive(false);
}

void BaseBonusOfferButton::OpenBonusItem() {
    // The button stays on the grid after its offer has been collected or has run out, and must not pay or sell then.
    if (itemState_ != State::Enabled || !bonusItemManager_ || !bonusItemManager_->IsActive()) return;
    ClickSound();
    // An hourly offer is known by the prefix of its PromoId, which is also the name of the scene
    // it opens.
    if (PromoId.starts_with(Core::GameScenes::HourlyBonusPrefix)) return OpenHourlyBonus();
    // A template that is already set is used as it is, and one found here is kept for later
    // clicks. If none is found, OpenPopup does nothing and the next click looks again.
    if (!PopUpTemplate) {
        const auto asset = bonusItemManager_->GetAsset<BaseBonusOfferPopup>(ResSubtypes::Popup);
        if (asset) PopUpTemplate = asset->Template;
    }
    OpenPopup();
}

void BaseBonusOfferButton::OpenHourlyBonus() {
    // The button goes with the scene that it leaves, so the binding belongs to the offer.
    const Ref<BaseOfferManager> offer = bonusItemManager_;
    Core::LoadScene::HourlyBonus(PromoId, {Bind(offer, [offer] {
                                     // Slow answers may hold this back until the player has left the scene.
                                     if (Core::SceneController::CurrentSceneName() != offer->PromoId()) return;
                                     // The panel belongs to the newly loaded scene, so it can be
                                     // looked up only in this callback. It gets its id and offer
                                     // before its Init runs.
                                     const auto panel = Engine::FindInScene<BonusItemController>();
                                     if (!panel) {
                                         return Core::AppLogger::LogErrorCh(offer->PromoId(),
                                                                            "BonusItemController not defined.");
                                     }
                                     panel->PromoId = offer->PromoId();
                                     panel->SetBonusItemManager(offer);
                                     panel->Init();
                                 })});
}

void BaseBonusOfferButton::OpenPopup() {
    if (PopUpTemplate) bonusItemManager_->OpenPopup(PopUpTemplate);
}

void BaseBonusOfferButton::ClickSound() {
    View::PlayClickSound();
}

}  // namespace Features
