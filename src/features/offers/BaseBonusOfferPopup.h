#pragma once

#include <string>

#include "core/popups/AbstractPopup.h"

namespace Features {

class BaseOfferManager;

/// The base of every offer's popup. Closed or destroyed with its scene, it unloads its offer exactly once.
class BaseBonusOfferPopup : public Core::AbstractPopup {
public:
    const Ref<BaseOfferManager>& ItemManager() const { return itemManager_; }
    /// Takes the offer's promo id and calls `InitOffer`.
    void SetItemManager(const Ref<BaseOfferManager>& manager);

    /// Also counts as the offer's first show.
    void ClosePopup(bool withSound = true) override;

    std::string PromoId;

protected:
    /// The popup knows its offer now: it fills itself in, or closes.
    virtual void InitOffer() = 0;

    void OnDestroy() override;

private:
    Ref<BaseOfferManager> itemManager_;
    bool isUnloaded_ = false;

    BOOST_DESCRIBE_CLASS(BaseBonusOfferPopup, (Core::AbstractPopup), (PromoId), (), ())
};

}  // namespace Features
