/*
 * Drives purchases through the platform's store and hands their outcomes to PaymentService.
 * InitProducts queues products and starts the store on first use. Process keeps the purchase in
 * `processing_` and asks the store to sell, and the store answers through ProcessPurchase or
 * OnPurchaseFailed. Whichever settles the purchase takes it out of `processing_`, so that it is
 * settled once. `state_` follows the store from unused through starting to ready or failed.
 */
#include "server/payments/DefaultPayProcessor.h"

#include "platform/Services.h"
#include "server/payments/PaymentService.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

using Engine::EnumName;
using Platform::InitializationFailureReason;
using Platform::ProductType;
using Platform::PurchaseFailureReason;

constexpr std::string_view kChannel = CoreLoggerChannels::PaymentApi;

// Types without a case here count as consumable.
ProductType ConvertPurchaseType(PriceModel::PurchaseType type) {
    switch (type) {
        case PriceModel::PurchaseType::NonRecurrent: return ProductType::NonConsumable;
        case PriceModel::PurchaseType::Subscription: return ProductType::Subscription;
        default: return ProductType::Consumable;
    }
}

}  // namespace

void DefaultPayProcessor::InitProducts(const PriceList& prices) {
    // A failed store is not started again; each later call reports the failure anew.
    if (state_ == State::Failed) return OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);

    for (const auto& price : prices) {
        waitingProducts_.push_back({price->StoreId, ConvertPurchaseType(price->PriceType), price->Price});
    }
    if (state_ == State::Ready) return FetchWaitingProducts();
    // Only the first call starts the store. One made while it is starting just leaves its products
    // in the queue, which OnInitialized fetches.
    if (std::exchange(state_, State::Starting) == State::Unused) {
        Platform::Store().Initialize(this, std::exchange(waitingProducts_, {}));
    }
}

void DefaultPayProcessor::OnInitialized() {
    state_ = State::Ready;
    FetchWaitingProducts();
}

void DefaultPayProcessor::FetchWaitingProducts() {
    if (waitingProducts_.empty()) return;
    // The queue is emptied as it is handed over, so the next fetch starts from none. A failed
    // fetch also ends in state Failed.
    Platform::Store().FetchAdditionalProducts(std::exchange(waitingProducts_, {}), {},
                                              Bind(this, &DefaultPayProcessor::OnInitializeFailed));
}

void DefaultPayProcessor::OnInitializeFailed(InitializationFailureReason reason) {
    state_ = State::Failed;
    AppLogger::LogErrorCh(kChannel, "{} failed to initialize: {}", Platform::Store().Name(), EnumName(reason));
    PaymentService::OnInitializeFailed();
}

// Empty while the store is not ready or does not know the product.
std::optional<LocalProductInfo> DefaultPayProcessor::GetLocalPrice(std::string_view storeId) const {
    const Platform::Product* product = IsInitialized() ? Platform::Store().FindProduct(storeId) : nullptr;
    if (!product) return {};
    return LocalProductInfo{.LocalPrice = product->LocalizedPrice,
                            .IsoCurrencyCode = product->IsoCurrencyCode,
                            .FormattedPrice = product->LocalizedPriceString};
}

void DefaultPayProcessor::Process(ProcessingModel processing) {
    // Stored before the checks, because Fail finds the purchase to report in `processing_`.
    PriceModel& price = *processing_.emplace(std::move(processing)).PriceVO;
    if (!IsInitialized()) return Fail(EnumName(InitializationFailureReason::PurchasingUnavailable));

    const Platform::Product* product = Platform::Store().FindProduct(price.StoreId);
    if (!product || !product->AvailableToPurchase) {
        return Fail(EnumName(InitializationFailureReason::NoProductsAvailable));
    }
    // Goes in before the purchase starts, so the model has the local price when the store calls
    // back.
    price.ProductInfo = GetLocalPrice(price.StoreId);
    Platform::Store().InitiatePurchase(*product);
}

// The store's transaction is closed whatever happens: from here on the pending-purchase file stands for it.
Platform::PurchaseProcessingResult DefaultPayProcessor::ProcessPurchase(const Platform::Purchase& purchase) {
    try {
        Report(purchase);
    } catch (const std::exception& error) {
        AppLogger::LogErrorCh(kChannel, "Can not validate purchase, payment set as complete: {}", error.what());
    }
    return Platform::PurchaseProcessingResult::Complete;
}

void DefaultPayProcessor::Report(const Platform::Purchase& purchase) {
    // A leftover of another product must not be paid out as the one in progress.
    const bool isAwaited = processing_ && processing_->PriceVO->StoreId == purchase.ProductId;
    auto processing =
        isAwaited ? std::exchange(processing_, {}) : paymentService_.RestorePurchase(purchase.TransactionId);
    // There is no record of this transaction either, so nothing can be validated.
    if (!processing) return;

    processing->Receipt = purchase.Receipt;
    processing->PendingPurchaseId = purchase.TransactionId;
    // The receipt and the transaction id must be in place first. Caching comes before validation,
    // so that a purchase cut short there can be restored; a restored one is on record already.
    if (isAwaited) PaymentService::CachePurchase(*processing);
    paymentService_.ValidateOnServer(*processing);
}

void DefaultPayProcessor::OnPurchaseFailed(const std::string& /*productId*/, PurchaseFailureReason reason) {
    if (reason != PurchaseFailureReason::UserCancelled) return Fail(EnumName(reason));
    if (const auto canceled = Abandon(EnumName(reason))) PaymentService::OnPurchaseCanceled(*canceled);
}

void DefaultPayProcessor::Fail(std::string_view reason) {
    // Without a purchase in progress PaymentService is not told, and the log line is all that
    // remains.
    if (const auto failed = Abandon(reason)) PaymentService::OnPurchaseFailed(*failed);
}

std::optional<ProcessingModel> DefaultPayProcessor::Abandon(std::string_view reason) {
    const PriceModel* price = processing_ ? processing_->PriceVO.get() : nullptr;
    // Logged before the purchase is given away, as `price` points into it; a missing one shows as
    // "_".
    AppLogger::LogErrorCh(kChannel, "Purchase failed: {}, price {}, product {}", reason, price ? price->Id : "_",
                          price ? price->StoreId : "_");
    return std::exchange(processing_, {});
}

}  // namespace Core
