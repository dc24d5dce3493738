/*
 * Ties a popup to its offer from binding until it is closed or destroyed, with isUnloaded_ keeping
 * the two ways out from unloading twice.
 */
#include "features/offers/BaseBonusOfferPopup.h"

#include "features/offers/BaseOfferManager.h"

namespace Features {

void BaseBonusOfferPopup::SetItemManager(const Ref<BaseOfferManager>& manager) {
    itemManager_ = manager;
    PromoId = manager->PromoId();
    // Runs last, since an InitOffer may read PromoId or close the popup.
    InitOffer();
}

void BaseBonusOfferPopup::ClosePopup(bool withSound) {
    if (!std::exchange(isUnloaded_, true) && itemManager_) {
        itemManager_->CalculateShows();
        itemManager_->OnBonusUnload();
    }
    AbstractPopup::ClosePopup(withSound);
}

void BaseBonusOfferPopup::OnDestroy() {
    if (!isUnloaded_ && itemManager_) itemManager_->OnBonusUnload();
    AbstractPopup::OnDestroy();
}

}  // namespace Features
