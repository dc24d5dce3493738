#pragma once

#include <set>

#include "engine/base/Callback.h"
#include "server/payments/IPayProcessor.h"

namespace Core {

/// Keeps the prices and sells them. What the store has delivered is written to a file, reported to the game server and
/// then granted, once. The file goes when the server holds the new balance; until then every start reports it again,
/// and the server's answer tells whether the grant is stored already.
///
/// The four payment events carry the `std::shared_ptr<PriceModel>`. The shop and the offers call `PriceHelper`.
class PaymentService final : public Engine::Tracked {
public:
    enum class Payment { Paid, Free };

    PaymentService();
    ~PaymentService();

    // Prices
    /// In the order of registration.
    const PriceList& UserPrices() const { return userPrices_; }
    /// Registers those whose `PriceId` is new.
    void InitializePrices(const PriceList& prices);

    // The store
    IPayProcessor& PayProcessor() const { return *payProcessor_; }
    bool IsInitialized() const { return payProcessor_->IsInitialized(); }
    std::optional<LocalProductInfo> GetLocalPrice(const PriceModel& price) const;

    // Buying
    /// Does nothing while the store is busy with another purchase.
    void SetPriceToProcess(const std::shared_ptr<PriceModel>& price);
    /// Only a paid purchase brings experience and counts towards the free one. The caller sends the user's update.
    static void GivePurchaseItems(const PriceModel& price, Payment payment);

    // For the processor
    /// A file that cannot be written is only logged.
    static void CachePurchase(const ProcessingModel& processing);
    /// This account's pending purchase, with the registered price in place of the file's copy.
    std::optional<ProcessingModel> RestorePurchase(std::string_view transactionId) const;
    /// Reports the purchase, and after a failure keeps trying for three minutes.
    void ValidateOnServer(const ProcessingModel& processing);
    void OnPurchaseCompleted(const ProcessingModel& processing);
    /// The server holds the grant already: the file goes, and nothing is granted.
    void ForgetGranted(const ProcessingModel& processing);
    static void OnPurchaseFailed(const ProcessingModel& processing);
    static void OnPurchaseCanceled(const ProcessingModel& processing);
    /// The player hears nothing of it until a purchase fails.
    static void OnInitializeFailed() {}

private:
    void StartRetries(const ProcessingModel& processing);
    void OnGameLoaded();
    void ResumePendingPurchases();
    bool IsGranted(const ProcessingModel& processing) const { return granted_.contains(processing.PendingPurchaseId); }

    PriceList userPrices_;
    std::unique_ptr<IPayProcessor> payProcessor_;
    bool isGameLoaded_ = false;
    // The transactions of this login
    std::set<std::string> reported_;
    std::set<std::string> retried_;
    std::set<std::string> granted_;
};

}  // namespace Core
