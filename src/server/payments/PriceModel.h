#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "server/payments/FreePurchaseProgress.h"

namespace Core {

/// What the store asks for a product, in the player's currency.
struct LocalProductInfo {
    double LocalPrice = 0;
    std::optional<std::string> LocalCountry;
    std::string IsoCurrencyCode;
    std::string FormattedPrice;
    int64_t PriceAmountMicros = 0;

    BOOST_DESCRIBE_CLASS(LocalProductInfo, (),
                         (LocalPrice, LocalCountry, IsoCurrencyCode, FormattedPrice, PriceAmountMicros), (), ())
};

/// One package that can be bought.
class PriceModel {
public:
    enum class PurchaseType { Default, NonRecurrent, Subscription };
    BOOST_DESCRIBE_NESTED_ENUM(PurchaseType, Default, NonRecurrent, Subscription)

    // The promo ids of the shop's two pages.
    static constexpr std::string_view BuyMenuCoins = "BuyMenuCoins";
    static constexpr std::string_view BuyMenuGems = "BuyMenuGems";

    /// A price without a promo id is logged and belongs nowhere.
    bool BelongsTo(std::string_view promoId) const;
    std::string InspectorValue() const;

    std::string Id;  ///< 24 hexadecimal digits.
    std::string StoreId;
    int PriceId = 0;  ///< The last five digits of `Id`, whatever the server says.
    int Split = 0;
    std::optional<std::string> PromoId;
    float Price = 0;  ///< Dollars.

    std::optional<int64_t> Coins;
    std::optional<int64_t> OldCoins;
    std::optional<int64_t> Gems;
    std::optional<int64_t> OldGems;
    int Gift = 0;  ///< The bonus shown on the item, in percent.
    int Experience = 0;

    bool CanFreePurchase = false;
    PurchaseType PriceType = PurchaseType::Default;
    std::optional<LocalProductInfo> ProductInfo;  ///< From the start of a purchase.
    FreePurchaseProgress FreePurchases;

private:
    void AfterRead();

    BOOST_DESCRIBE_CLASS(PriceModel, (),
                         (Id, StoreId, PriceId, Split, PromoId, Price, Coins, OldCoins, Gems, OldGems, Gift, Experience,
                          CanFreePurchase, PriceType, ProductInfo),
                         (), ())
    ENGINE_JSON_KEYS(PriceModel, {"Coins", "Coin"}, {"OldCoins", "OldCoin"}, {"Gems", "Gem"}, {"OldGems", "OldGem"})
    ENGINE_AFTER_READ(PriceModel, AfterRead)
};

using PriceList = std::vector<std::shared_ptr<PriceModel>>;

}  // namespace Core
