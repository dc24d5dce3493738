/*
 * Enters the offers' components into the class table that the caller passes in.
 */
#include "features/offers/OfferClasses.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "features/offers/BaseBonusOfferButton.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "features/offers/OfferShaderReInit.h"
#include "features/offers/purchase/MultiItemOfferController.h"
#include "features/offers/purchase/OfferBuyItem.h"
#include "features/offers/purchase/WelcomeOfferController.h"
#include "features/offers/social/FacebookBonusPopup.h"
#include "features/offers/survey/FeedbackPopup.h"
#include "features/offers/survey/FeedbackStep.h"

namespace Features {

// BaseBonusOfferPopup is absent because its InitOffer is pure virtual, so it cannot be
// instantiated; concrete popups such as MultiItemOfferController are added instead.
// BaseBonusOfferButton can be instantiated and is added itself.
void AddOfferClasses(Engine::ClassTable& table) {
    table.Add<BaseBonusOfferButton>();
    table.Add<OfferBuyItem>();
    table.Add<MultiItemOfferController>();
    table.Add<WelcomeOfferController>();
    // Does nothing at run time, but is added because a template may carry it.
    table.Add<OfferShaderReInit>();
    table.Add<FeedbackStarButton>();
    table.Add<FeedbackStepButton>();
    table.Add<FeedbackStep>();
    table.Add<FeedbackPopup>();
    table.Add<FacebookBonusPopup>();
}

}  // namespace Features
