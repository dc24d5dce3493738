/*
 * Keeps no count of its own: each call looks the number up in the account's collection under a key
 * made of promo id and cost. When there is no active core, server or model, reads give 0 and
 * writes are dropped.
 */
#include "server/payments/FreePurchaseProgress.h"

#include "core/GameCore.h"
#include "server/account/ServerManager.h"
#include "server/payments/FreePurchasesModel.h"
#include "server/payments/PriceModel.h"

namespace Core {
namespace {

FreePurchasesModel* AccountCounts() {
    return GameCore::Active() && Game().Server ? Game().Server->FreePurchases().get() : nullptr;
}

}  // namespace

FreePurchaseProgress::FreePurchaseProgress(const PriceModel& price)
    : priceFreeKey_(fmt::format("{}_{}", price.PromoId.value_or(""), price.Price)), takesPart_(price.CanFreePurchase) {}

int FreePurchaseProgress::Count() const {
    const FreePurchasesModel* counts = AccountCounts();
    // The clamp makes a stored 7 read as 4 and a stored -1 as 0.
    return takesPart_ && counts ? std::clamp(counts->Items().Find(priceFreeKey_).value_or(0), 0, PurchasesBeforeFree)
                                : 0;
}

void FreePurchaseProgress::AddPurchase(int itemCounts) const {
    // At 3, adding 2 saves 4, so no surplus carries past the free purchase.
    Save(std::min(Count() + itemCounts, PurchasesBeforeFree));
}

void FreePurchaseProgress::Save(int count) const {
    FreePurchasesModel* counts = AccountCounts();
    if (!takesPart_ || !counts) return;
    counts->Items().Set(priceFreeKey_, count);
    counts->SyncForce();
}

}  // namespace Core
