/*
 * Plain functions that pass the callers' requests to the payment service, fetched from the active
 * core on each call so that no pointer to it is kept.
 */
#include "server/payments/PriceHelper.h"

#include <algorithm>

#include "core/GameCore.h"
#include "server/payments/PaymentService.h"

namespace Core::PriceHelper {
namespace {

PaymentService& Payments() {
    if (!GameCore::Active()) throw std::logic_error("GameCore not active.");
    return *Game().PaymentService;
}

}  // namespace

PriceList FindByPromoType(std::string_view promoId) {
    // A copy, because the erasing below would otherwise remove prices from the service's own list.
    PriceList found = Payments().UserPrices();
    std::erase_if(found, [&](const auto& price) { return !price->BelongsTo(promoId); });
    return found;
}

std::shared_ptr<PriceModel> FindById(int priceId) {
    const PriceList& prices = Payments().UserPrices();
    const auto found = std::ranges::find(prices, priceId, &PriceModel::PriceId);
    // The result shares the registered object, so changes made through it are seen by the service.
    return found == prices.end() ? nullptr : *found;
}

void RegisterPrices(const PriceList& prices) {
    Payments().InitializePrices(prices);
}

void ProcessPayment(const std::shared_ptr<PriceModel>& price) {
    Payments().SetPriceToProcess(price);
}

}  // namespace Core::PriceHelper
