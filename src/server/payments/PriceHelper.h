#pragma once

#include "server/payments/PriceModel.h"

/// What the shop and the offers need of the payment service. Without an active game core, those that ask it throw.
namespace Core::PriceHelper {

/// In the order of registration.
PriceList FindByPromoType(std::string_view promoId);
/// Null when there is none.
std::shared_ptr<PriceModel> FindById(int priceId);
/// A price that is registered already keeps its first object.
void RegisterPrices(const PriceList& prices);

/// From 0 to 4; at 4 the next purchase is free.
inline int GetFreePurchaseProgress(const PriceModel& price) {
    return price.FreePurchases.Count();
}

/// Broadcasts PaymentStart, and later PaymentSuccess, PaymentCanceled or PaymentError. Their listeners take a
/// `const std::shared_ptr<PriceModel>&`.
void ProcessPayment(const std::shared_ptr<PriceModel>& price);

}  // namespace Core::PriceHelper
