#pragma once

#include <map>
#include <optional>

#include "platform/IStore.h"

namespace Platform {

class Sheet;

/// A store that sells whatever it is asked to, at the list price, and charges nothing.
class DesktopStore final : public IStore, public Engine::Tracked {
public:
    std::string_view Name() const override { return "Test store"; }

    void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) override;
    void FetchAdditionalProducts(std::vector<ProductDefinition> products, Callback<void()> onSuccess,
                                 Callback<void(InitializationFailureReason)> onFailure) override;

    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;

    /// Hands a purchase to the listener, as a real store may do more than once.
    void Deliver(const Purchase& purchase);

    // How it can be made to go wrong.
    float StartUpTime = 0.1f;  // seconds
    std::optional<InitializationFailureReason> InitializationFailure;
    std::optional<PurchaseFailureReason> PurchaseFailure;  // after the player has agreed

private:
    void FinishInitializing(const std::vector<ProductDefinition>& products);
    void AddToCatalogue(const std::vector<ProductDefinition>& products);
    void FinishPurchase(const std::string& productId, bool accepted);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    Ref<IStoreListener> listener_;
    std::map<std::string, Product, std::less<>> catalogue_;
    std::vector<Purchase> pending_;
    Ref<Sheet> sheet_;
};

}  // namespace Platform
