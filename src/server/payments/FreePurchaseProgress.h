#pragma once

#include <string>

namespace Core {

class PriceModel;

/// Every fifth purchase of a price is free. The count lives in the account's `FreePurchasesModel`, so prices with the
/// same promo id and cost, and every copy of one price, share it.
class FreePurchaseProgress {
public:
    static constexpr int PurchasesBeforeFree = 4;

    FreePurchaseProgress() = default;
    explicit FreePurchaseProgress(const PriceModel& price);

    const std::string& PriceFreeKey() const { return priceFreeKey_; }
    /// From 0 to 4. Always 0 for a price that takes no part, and until the counts have arrived.
    int Count() const;
    bool HasFree() const { return Count() >= PurchasesBeforeFree; }

    // Both tell the server at once.

    void AddPurchase(int itemCounts) const;
    void UseFree() const { Save(0); }

private:
    void Save(int count) const;

    std::string priceFreeKey_;
    bool takesPart_ = false;
};

}  // namespace Core
