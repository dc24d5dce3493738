/*
 * Takes a purchase from the player's choice to the account's balance. `SetPriceToProcess` either
 * grants a free one on the spot or passes the price to the store's processor. A paid one is
 * reported by `ValidateOnServer`, whose answer leads to `OnPurchaseCompleted`, `ForgetGranted` or
 * timed retries. Files left on disk join at the same report through `ResumePendingPurchases`, once
 * the game has loaded and again whenever new prices are registered. The three sets of transaction
 * ids keep one purchase from being resumed, put on a retry timer or granted twice.
 */
#include "server/payments/PaymentService.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/base/Log.h"
#include "server/account/UserController.h"
#include "server/payments/DefaultPayProcessor.h"
#include "server/requests/RequestBuilder.h"
#include "server/sync/ServerSyncService.h"
#include "util/files/PlayerFiles.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

constexpr std::string_view kChannel = CoreLoggerChannels::PaymentApi;
constexpr char kFilePrefix[] = "pay_";
constexpr float kRetryPeriod = 10;  // seconds
constexpr float kRetryTime = 180;   // seconds

struct PurchaseTransactionPayload {
    std::string PriceId;  // the price's `Id`
    std::string Receipts;
    std::string Scene;
    std::string Status = "Ok";
    std::optional<LocalProductInfo> ProductInfo;
    std::string TransactionId;  // the server links the grant that names it to this receipt
};
BOOST_DESCRIBE_STRUCT(PurchaseTransactionPayload, (), (PriceId, Receipts, Scene, Status, ProductInfo, TransactionId))

/// An older server answers with nothing.
struct PurchaseReportAnswer {
    /// The server has stored the grant of this receipt already, with its coins and gems.
    bool Granted = false;
};
BOOST_DESCRIBE_STRUCT(PurchaseReportAnswer, (), (Granted))

enum class ReportAnswer { Granted, NotGranted, Unreadable };

/// An older server says nothing of the grant. An answer that cannot be read says nothing either, but as it may stand
/// for one that said "granted", it grants nothing: the report is made again.
ReportAnswer ReadReportAnswer(const std::string& answer) {
    // `NotGranted` makes the caller give the items, so an empty answer ends in a grant, while
    // `Unreadable` takes the error path.
    if (answer.empty()) return ReportAnswer::NotGranted;
    const auto read = Serializer::Deserialize<PurchaseReportAnswer>(answer);
    if (!read) return ReportAnswer::Unreadable;
    return read->Granted ? ReportAnswer::Granted : ReportAnswer::NotGranted;
}

// Called with "*" it gives the search pattern "pay_*" instead of one purchase's key.
std::string FileKey(std::string_view transactionId) {
    return kFilePrefix + std::string(transactionId);
}

/// A file's name is escaped, so the id comes from its content.
std::set<std::string> PendingTransactionIds() {
    // Being a set, it yields an id once even if two files hold it.
    std::set<std::string> ids;
    for (const std::string& path : FileSystemApi::GetFiles(FileSystemApi::GetMainPath(), FileKey("*"))) {
        Engine::Guarded("pending purchase", [&] {
            const auto pending = Serializer::Deserialize<ProcessingModel>(FileSystemApi::ReadAllText(path));
            if (pending) ids.insert(pending->PendingPurchaseId);
        });
    }
    return ids;
}

void ShowPreloader(const std::shared_ptr<PriceModel>&) {
    Game().SceneController->ShowPreloader();
}

void HidePreloader(const std::shared_ptr<PriceModel>&) {
    Game().SceneController->HidePreloader();
}

}  // namespace

// The processor gets a reference to a service whose id sets are not constructed yet; its
// constructor may store the reference but must not call through it.
PaymentService::PaymentService() : payProcessor_(std::make_unique<DefaultPayProcessor>(*this)) {
    Events().AddListener(AppEvents::PaymentStart, &ShowPreloader);
    // Each of the three outcomes takes down the preloader that PaymentStart put up, so a new kind
    // of outcome has to be added here too.
    for (const AppEvents outcome : {AppEvents::PaymentSuccess, AppEvents::PaymentCanceled, AppEvents::PaymentError}) {
        Events().AddListener(outcome, &HidePreloader);
    }
    Events().AddListener(AppEvents::GameLoaded, Bind(this, &PaymentService::OnGameLoaded));
}

PaymentService::~PaymentService() = default;

void PaymentService::InitializePrices(const PriceList& prices) {
    PriceList added;
    std::ranges::copy_if(prices, std::back_inserter(added), [&](const auto& price) {
        return price && std::ranges::count(userPrices_, price->PriceId, &PriceModel::PriceId) == 0;
    });
    // `RestorePurchase` finds prices only in this list, so it is filled before the processor is
    // told of the products.
    userPrices_.insert(userPrices_.end(), added.begin(), added.end());
    payProcessor_->InitProducts(added);
    // A pending purchase that was passed over because its price was unknown gets another chance
    // here.
    if (isGameLoaded_ && !added.empty()) ResumePendingPurchases();  // start-up does not wait for an offer's prices
}

std::optional<LocalProductInfo> PaymentService::GetLocalPrice(const PriceModel& price) const {
    return payProcessor_->GetLocalPrice(price.StoreId);
}

void PaymentService::SetPriceToProcess(const std::shared_ptr<PriceModel>& price) {
    if (!price || payProcessor_->Processing()) return;
    Events().Broadcast(AppEvents::PaymentStart, price);

    // A free purchase touches neither the store nor a file nor the receipt report: PaymentStart
    // and PaymentSuccess are both broadcast within this call.
    if (price->FreePurchases.HasFree()) {
        GivePurchaseItems(*price, Payment::Free);
        Game().User->SyncForce();
        return Events().Broadcast(AppEvents::PaymentSuccess, price);
    }
    // The buyer's id is stored with the purchase so that `RestorePurchase` can refuse it while
    // another account is signed in.
    payProcessor_->Process({.StartProcessingOnScene = SceneController::CurrentSceneName(),
                            .PriceVO = price,
                            .UserId = Game().User->Id.value_or("")});
}

void PaymentService::GivePurchaseItems(const PriceModel& price, Payment payment) {
    UserController& user = *Game().User;
    user.SetCoins(user.Coins() + price.Coins.value_or(0));
    user.SetGems(user.Gems() + price.Gems.value_or(0));
    // Using the free one sets the count from 4 back to 0 and skips the experience and the money
    // spent below.
    if (payment == Payment::Free) return price.FreePurchases.UseFree();

    // A negative experience counts as 0, so a purchase never lowers the player's total.
    user.SetExperience(user.Experience() + std::max(price.Experience, 0));
    user.MoneySpent += price.Price;
    price.FreePurchases.AddPurchase(1);
}

// The exception stops here, so a full disk does not break off the purchase. Without the file,
// though, a restart before the grant finds nothing to resume.
void PaymentService::CachePurchase(const ProcessingModel& processing) {
    try {
        PlayerFiles::SaveToFile(FileKey(processing.PendingPurchaseId), processing);
    } catch (const std::exception& error) {
        AppLogger::LogErrorCh(kChannel, "Can not save the pending purchase: {}", error.what());
    }
}

std::optional<ProcessingModel> PaymentService::RestorePurchase(std::string_view transactionId) const {
    const auto pending = PlayerFiles::ReadFromFile<ProcessingModel>(FileKey(transactionId));
    // Another account's file is only passed over, not removed, so it is still there when its buyer
    // signs in.
    if (!pending || !pending->PriceVO || pending->UserId != Game().User->Id) return {};

    // Compares the full `Id`, not the short `PriceId` that registration goes by.
    const auto registered = std::ranges::find(userPrices_, pending->PriceVO->Id, &PriceModel::Id);
    if (registered == userPrices_.end()) {
        AppLogger::LogCh(kChannel, "A pending purchase waits for its price {}", pending->PriceVO->Id);
        return {};
    }
    (*registered)->ProductInfo = pending->PriceVO->ProductInfo;
    // From here on the purchase shares the registered object, so listeners of the payment events
    // receive the same pointer that `UserPrices` holds.
    pending->PriceVO = *registered;
    return *pending;
}

void PaymentService::OnGameLoaded() {
    isGameLoaded_ = true;
    ResumePendingPurchases();
}

void PaymentService::ResumePendingPurchases() {
    for (const std::string& id : PendingTransactionIds()) {
        // This runs again with every batch of new prices, and without the check each batch would
        // report the same purchases anew. Retries are not held up by it, as they call
        // `ValidateOnServer` directly.
        if (reported_.contains(id)) continue;
        if (const auto pending = RestorePurchase(id)) ValidateOnServer(*pending);
    }
}

void PaymentService::ValidateOnServer(const ProcessingModel& processing) {
    reported_.insert(processing.PendingPurchaseId);
    // Both handlers capture `processing` by value, because an answer may arrive after the caller's
    // object is gone.
    const auto onError = [=, this](ServerError, const OnLoadingFailed&) {
        AppLogger::LogErrorCh(kChannel, "Can not verify purchase on server");
        // Only the first failure of a transaction inserts its id and starts a timer. Reports sent
        // by that timer also end here when they fail, and would otherwise each start a timer of
        // their own.
        if (retried_.insert(processing.PendingPurchaseId).second) StartRetries(processing);
    };
    const auto onSuccess = [=, this](const std::string& answer) {
        switch (ReadReportAnswer(answer)) {
            case ReportAnswer::Granted: return ForgetGranted(processing);
            case ReportAnswer::NotGranted: return OnPurchaseCompleted(processing);
            // Treated as a failed request, so the report is repeated by the retry timer and
            // nothing is granted meanwhile.
            case ReportAnswer::Unreadable: return onError(ServerError::Error, {});
        }
    };
    RequestBuilder(PurchaseTransactionPayload{.PriceId = processing.PriceVO->Id,
                                              .Receipts = processing.Receipt,
                                              .Scene = processing.StartProcessingOnScene,
                                              .ProductInfo = processing.PriceVO->ProductInfo,
                                              .TransactionId = processing.PendingPurchaseId})
        .CreateRequest(ServerEndPoints::VerifyPurchase)
        .SendForText(Bind(this, onSuccess), Bind(this, onError));
}

void PaymentService::StartRetries(const ProcessingModel& processing) {
    // The timer ticks every 10 seconds for 180. A tick sends a new report without waiting for the
    // answer to the previous one, and the last tick announces the failure instead of reporting.
    const auto retry = [=, this](float, DisposableObject& timer, bool isLast) {
        // Both `OnPurchaseCompleted` and `ForgetGranted` record the id, so either of them ends the
        // retries at the next tick.
        if (IsGranted(processing)) return timer.Dispose();
        isLast ? OnPurchaseFailed(processing) : ValidateOnServer(processing);
    };
    Timers().UpdateCall(kRetryPeriod, kRetryTime, Bind(this, retry));
}

// Reports overlap when the server is slow, and each of them may succeed.
void PaymentService::OnPurchaseCompleted(const ProcessingModel& processing) {
    // The id is inserted before anything is given, so a second successful answer leaves here
    // without adding coins or gems again.
    if (!granted_.insert(processing.PendingPurchaseId).second) return;

    GivePurchaseItems(*processing.PriceVO, Payment::Paid);
    // Added before the sync below, so that the id is part of the same change to the user as the
    // new balance. The server uses it to tell on a later report that this receipt was granted.
    Game().User->GrantedTransactions().Add(processing.PendingPurchaseId);
    const std::string key = FileKey(processing.PendingPurchaseId);
    // The file is the only record that outlives a stop of the game, so it must stay until the
    // balance is stored. The callback is registered ahead of `SyncForce` so that it is in place
    // for that update, and it holds its own copy of the key.
    Game().SyncService->WhenStored(Game().User, Unowned([key] { PlayerFiles::RemoveFiles(key); }));
    Game().User->SyncForce();
    Events().Broadcast(AppEvents::PaymentSuccess, processing.PriceVO);
}

// A stop between the stored grant and the file's removal leaves a file for a purchase that the account holds.
void PaymentService::ForgetGranted(const ProcessingModel& processing) {
    // Recording the id also blocks a grant by a late answer to an earlier report.
    if (!granted_.insert(processing.PendingPurchaseId).second) return;
    AppLogger::LogCh(kChannel, "The purchase {} has been granted before", processing.PendingPurchaseId);
    PlayerFiles::RemoveFiles(FileKey(processing.PendingPurchaseId));
}

// Only tells the listeners. The pending file stays, so the purchase is reported again at a later
// start.
void PaymentService::OnPurchaseFailed(const ProcessingModel& processing) {
    Events().Broadcast(AppEvents::PaymentError, processing.PriceVO);
}

void PaymentService::OnPurchaseCanceled(const ProcessingModel& processing) {
    Events().Broadcast(AppEvents::PaymentCanceled, processing.PriceVO);
}

}  // namespace Core
