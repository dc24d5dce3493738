/*
 * Starts the player's session: it asks the server for the account and spreads the answer over the
 * game. LoadAllData queues two requests, whose answers arrive at LoginUser and UpdatePurchases.
 * LoginUser refuses an answer without a user id before it changes anything, then stores settings,
 * offers and slots, passes planets and missions on, and lets TakeGifts and TakeUser set up the
 * models. LoadFeatures comes last, since it reads the offers stored before it and adds their
 * loading to the same preload queue.
 */
#include "server/account/ServerManager.h"

#include <algorithm>

#include "assets/GameAssetBundles.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/events/AppEvents.h"
#include "core/events/GameEvents.h"
#include "features/framework/FeaturesCollection.h"
#include "features/missions/MissionsManager.h"
#include "features/offers/BaseOfferManager.h"
#include "server/account/UserLoginModel.h"
#include "server/payments/FreePurchasesModel.h"
#include "server/payments/PriceHelper.h"
#include "server/requests/RequestBuilder.h"
#include "server/sync/ServerSyncService.h"
#include "util/log/AppLogger.h"
#include "util/log/CoreLoggerChannels.h"
#include "util/prefs/IPlayerPrefs.h"

namespace Core {
namespace {

constexpr char kFreePurchasesPromoId[] = "FreePurchases";

std::shared_ptr<RequestBuilder> BuilderFor(std::string_view endPoint) {
    auto builder = std::make_shared<RequestBuilder>();
    builder->SetEndPoint(endPoint);
    return builder;
}

/// The id is the only key to the account. One that was stored as a number, or that stands in a file that could not be
/// read as a whole, is taken as its text, before a new account is ever made.
void RescueUserId(IPlayerPrefs& prefs) {
    // Salvage is tried only when the stored text is absent or empty.
    if (!prefs.GetString(PlayerPrefsConst::UID, "").empty()) return;
    const std::optional<std::string> text = prefs.Salvage(PlayerPrefsConst::UID);
    if (!text || text->empty()) return;
    AppLogger::LogWarningCh(CoreLoggerChannels::ServerApi, "The user id {} is rescued from damaged preferences", *text);
    prefs.SetString(PlayerPrefsConst::UID, *text);
}

}  // namespace

void ServerManager::LoadAllData() {
    // Must run before HasKey: a rescued id leads to a login, where a missing one would register a
    // new account.
    RescueUserId(*Game().PlayerPrefsManager);
    const bool isKnown = Game().PlayerPrefsManager->HasKey(PlayerPrefsConst::UID);
    CoreActionsList& queue = Game().CoreActions->PreloadActions;
    queue.AddRoutine(RequestBuilder()
                         .CreateRequest(isKnown ? ServerEndPoints::Login : ServerEndPoints::Register)
                         .GetSendEnumerator<UserLoginModel>(Bind(this, &ServerManager::LoginUser)));
    queue.AddRoutine(RequestBuilder::PromoId(kFreePurchasesPromoId)
                         .SetSync(true)
                         .CreateRequest(ServerEndPoints::UserData)
                         .GetSendEnumerator<FreePurchasesModel>(Bind(this, &ServerManager::UpdatePurchases)));
}

void ServerManager::LoginUser(const std::shared_ptr<UserLoginModel>& answer) {
    // Without an id there would be no way back to the account, so nothing of such an answer is stored.
    if (!answer || !answer->User || answer->User->Id.value_or("").empty()) {
        throw std::runtime_error("the login answer names no user");
    }

    settings_ = answer->Settings;
    GameConfig::SetAssetsPath(settings_.Urls.Cdn);
    availableOffers_ = answer->AvailableOffers;
    availableSlots_ = answer->AvailableSlots;
    Game().MissionsManager->Planets = answer->Planets;
    Game().MissionsManager->SetMissions(answer->Missions);
    TakeGifts(answer->Gifts);
    TakeUser(answer->User);
    if (answer->Prices) PriceHelper::RegisterPrices(*answer->Prices);
    // Sent after TakeUser, so listeners already find the new player in Game().User and the id in
    // the preferences.
    Events().Broadcast(AppEvents::UserIdReceived);
    LoadFeatures();
}

void ServerManager::LoadFeatures() const {
    GameCore& game = Game();
    for (const std::string& promoId : availableOffers_) {
        const auto feature = promoId == GameAssetBundles::kPromoId
                                 ? game.Features->AddFeature(std::make_shared<GameAssetBundles>(), promoId)
                                 : game.BonusItems->AddFeature(promoId);
        // A promo id that yields no feature is skipped, and the rest still load.
        if (feature) game.CoreActions->PreloadActions.AddRoutine(feature->GetLoadEnumerator());
    }
}

void ServerManager::TakeGifts(Gifts gifts) {
    // Nulls go first because the sort reads ShowTime through each pointer.
    std::erase(gifts, nullptr);
    // Stable, so gifts with equal times keep the server's order: times 30, 10, 10 become the first
    // 10, the second 10, then 30.
    std::ranges::stable_sort(gifts, {}, &GiftModel::ShowTime);
    for (const auto& gift : gifts) gift->RequestBuilder = BuilderFor(ServerEndPoints::UserGifts);
    AvailableGifts = std::move(gifts);
}

void ServerManager::TakeUser(const std::shared_ptr<UserController>& user) {
    GameCore& game = Game();
    // The check keeps a slot that the server already listed from being added twice.
    if (!user->OpenSlots().Contains(kFirstSlot)) user->OpenSlots().Add(kFirstSlot);

    // LoginUser has made sure that Id holds a non-empty text.
    game.PlayerPrefsManager->SetString(PlayerPrefsConst::UID, *user->Id);
    game.PlayerPrefsManager->Save();

    // On a later login the former player is still in game.User; the call needs both, so it
    // precedes the assignment below.
    if (game.User) GameEvents::ReAttachBinding(*game.User, *user);
    user->RequestBuilder = BuilderFor(ServerEndPoints::UserMainData);
    user->RequestBuilder->SetSync(true).UserId();  // ties it to this account, whatever is stored later
    game.User = user;
    game.SyncService->Attach(user);
}

void ServerManager::UpdatePurchases(std::shared_ptr<FreePurchasesModel> model) {
    // A null answer leaves the counts fetched earlier in place.
    if (!model) throw std::runtime_error("the free-purchase answer is empty");
    freePurchases_ = std::move(model);
    freePurchases_->PromoId = kFreePurchasesPromoId;
}

}  // namespace Core
