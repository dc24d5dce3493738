/*
 * Simulates a store: products become a catalogue, a purchase opens a sheet, and agreeing to it
 * delivers a purchase with a made-up receipt. `Initialize` must come first, as it sets the
 * listener and starts the catalogue afresh. A purchase that the listener doesn't complete waits in
 * `pending_`, which outlasts a new initialisation and is delivered again after it.
 */
#include "platform/desktop/DesktopStore.h"

#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/AnswerLater.h"
#include "platform/desktop/Sheet.h"

namespace Platform {
namespace {

// Not from the engine's random source: two runs with one seed must still not share an id.
std::string NewTransactionId() {
    std::random_device entropy;
    // Each draw is padded to 8 hex digits, which keeps the id at 24 digits after the prefix.
    return fmt::format("test-{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

Purchase NewPurchase(const std::string& productId) {
    const std::string id = NewTransactionId();
    const nlohmann::ordered_json receipt{{"Store", "test"}, {"TransactionID", id}, {"Payload", productId}};
    return {.ProductId = productId, .TransactionId = id, .Receipt = receipt.dump()};
}

}  // namespace

void DesktopStore::Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) {
    if (sheet_) sheet_->Object().Destroy();  // the new listener knows nothing of that purchase
    listener_ = listener;
    catalogue_.clear();
    const auto finish = [this, listener, products = std::move(products)] {
        // Skips a start that a later one with another listener has replaced, and one whose
        // listener is gone.
        if (listener && listener == listener_) FinishInitializing(products);
    };
    AnswerLater(Bind(this, finish), StartUpTime);
}

void DesktopStore::FinishInitializing(const std::vector<ProductDefinition>& products) {
    // Returns before the exchange below, so pending purchases wait for a start that succeeds.
    if (InitializationFailure) return listener_->OnInitializeFailed(*InitializationFailure);
    AddToCatalogue(products);
    listener_->OnInitialized();
    // Emptied before the loop, because `Deliver` appends to `pending_` again. If one of two
    // purchases is still not completed, just that one is left there.
    for (const Purchase& purchase : std::exchange(pending_, {})) Deliver(purchase);
}

void DesktopStore::FetchAdditionalProducts(std::vector<ProductDefinition> products, Callback<void()> onSuccess,
                                           Callback<void(InitializationFailureReason)> onFailure) {
    AnswerLater(Bind(this, [=, this] {
        // Read when the answer is due, not when the fetch was asked for.
        if (InitializationFailure) return onFailure(*InitializationFailure);
        AddToCatalogue(products);
        onSuccess();
    }));
}

void DesktopStore::AddToCatalogue(const std::vector<ProductDefinition>& products) {
    for (const ProductDefinition& each : products) {
        // Replaces an entry of the same id in place, so pointers from `FindProduct` stay valid
        // until `Initialize` clears the map. A list price of 4.999 becomes 5 and "$5.00".
        catalogue_[each.Id] = {.Id = each.Id,
                               .AvailableToPurchase = true,
                               .LocalizedPrice = std::round(each.ListPrice * 100) / 100,
                               .LocalizedPriceString = fmt::format("${:.2f}", each.ListPrice),
                               .IsoCurrencyCode = "USD"};
    }
}

const Product* DesktopStore::FindProduct(std::string_view id) const {
    const auto found = catalogue_.find(id);
    return found == catalogue_.end() ? nullptr : &found->second;
}

void DesktopStore::InitiatePurchase(const Product& product) {
    // Copied, because `product` may be a catalogue entry that is cleared before the callbacks run.
    const std::string id = product.Id;
    // One purchase at a time: the open sheet stays, and the second request fails a moment later.
    if (sheet_)
        return AnswerLater(Bind(this, [this, id] { Fail(id, PurchaseFailureReason::ExistingPurchasePending); }));

    sheet_ = Sheet::Open("StoreSheet");
    sheet_->SetText("Product", id);
    sheet_->SetText("Price", product.LocalizedPriceString);
    sheet_->OnClosed = Bind(this, [this, id](bool accepted) { FinishPurchase(id, accepted); });
}

void DesktopStore::FinishPurchase(const std::string& productId, bool accepted) {
    // Cleared before the listener hears the result, so that it can start another purchase from its
    // callback.
    sheet_ = nullptr;
    if (!accepted) return Fail(productId, PurchaseFailureReason::UserCancelled);
    if (PurchaseFailure) return Fail(productId, *PurchaseFailure);
    Deliver(NewPurchase(productId));
}

void DesktopStore::Deliver(const Purchase& purchase) {
    // With no listener the purchase counts as not taken and is kept.
    const bool isTaken = listener_ && listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete;
    if (!isTaken) pending_.push_back(purchase);
}

void DesktopStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    // Unlike a purchase, a failure without a listener is dropped.
    if (listener_) listener_->OnPurchaseFailed(productId, reason);
}

}  // namespace Platform
