#pragma once

#include "platform/IStore.h"
#include "server/payments/IPayProcessor.h"

namespace Core {

class PaymentService;

/// Sells through the platform's store, one purchase at a time, and tells the payment service how each ended.
class DefaultPayProcessor final : public Platform::IStoreListener, public IPayProcessor, public Engine::Tracked {
public:
    explicit DefaultPayProcessor(PaymentService& paymentService) : paymentService_(paymentService) {}

    const std::optional<ProcessingModel>& Processing() const override { return processing_; }
    /// The first call starts the store. Products that come while it is starting follow once it is ready.
    void InitProducts(const PriceList& prices) override;
    void Process(ProcessingModel processing) override;
    std::optional<LocalProductInfo> GetLocalPrice(std::string_view storeId) const override;
    bool IsInitialized() const override { return state_ == State::Ready; }

    void ClearAfterPaymentEnd() { processing_.reset(); }

private:
    enum class State { Unused, Starting, Ready, Failed };

    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailureReason reason) override;
    void OnInitialized() override;

    void FetchWaitingProducts();
    void Report(const Platform::Purchase& purchase);
    /// Logs why the purchase in progress has come to nothing, and gives it back.
    std::optional<ProcessingModel> Abandon(std::string_view reason);
    void Fail(std::string_view reason);

    PaymentService& paymentService_;
    State state_ = State::Unused;
    std::vector<Platform::ProductDefinition> waitingProducts_;
    std::optional<ProcessingModel> processing_;
};

}  // namespace Core
