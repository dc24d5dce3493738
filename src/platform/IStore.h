#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/base/Callback.h"

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

/// What the game asks the store to sell.
struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    double ListPrice = 0;  ///< Dollars, for a store without a price list of its own.
};

/// An entry of the store's catalogue.
struct Product {
    std::string Id;
    bool AvailableToPurchase = false;
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};

/// A product that has been paid for.
struct Purchase {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
};

/// A pending purchase is delivered again after the next initialisation.
enum class PurchaseProcessingResult { Complete, Pending };

/// Hears what the store has to say, never from inside a call to it.
class IStoreListener {
public:
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~IStoreListener() = default;
};

/// The in-app purchase service.
class IStore {
public:
    virtual ~IStore() = default;

    virtual std::string_view Name() const = 0;

    /// Starts over with this listener and these products.
    virtual void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;
    /// For a store that is initialised.
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> products, Callback<void()> onSuccess,
                                         Callback<void(InitializationFailureReason)> onFailure) = 0;

    /// Null when the catalogue lacks it.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
};

}  // namespace Platform
