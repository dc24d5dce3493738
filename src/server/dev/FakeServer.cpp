/*
 * Builds sample answers as text from typed models, and feeds an answer to a request in place of a
 * real exchange. Each sample function decodes the promo id from the payload, looks it up, fills a
 * model and serializes it. Slots come from SampleSlot and offers from SampleOffer, while user data
 * is put together in place. No state is kept between calls.
 */
#include "server/dev/FakeServer.h"

#include "features/offers/BaseOfferBalance.h"
#include "features/offers/BaseOfferUserData.h"
#include "server/dev/SampleSlots.h"
#include "server/payments/FreePurchasesModel.h"
#include "server/requests/RequestBuilder.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/BaseSlotUserData.h"
#include "util/time/TimeUtils.h"

namespace Core::FakeServer {
namespace {

// The same id keys the offer, the slot and the user data here and the table in SampleSlots.cpp, so
// a change must reach both files.
constexpr std::string_view kHourlyBonus = "HourlyBonus_First";
constexpr int kSampleCooldown = 3599;  // seconds

std::string PromoIdOf(std::string_view data) {
    return Decode<PromoIdModel>(data).PromoId;
}

template <class T>
std::string AsAnswer(const T& model) {
    return Serializer::ServerSerialize(model, false);
}

std::optional<Features::BaseOfferBalance> SampleOffer(std::string_view promoId) {
    Features::BaseOfferBalance offer;
    if (promoId == kHourlyBonus) {
        offer.Priority = 2;
        offer.MinMission = 1;
        offer.FirstShow = true;
        // This assigns a whole new Config, so parts not named here take their defaults and
        // anything set on it earlier would be lost.
        offer.Config = {.Cooldown = true,
                        .NotificationTitle = "Fake title",
                        .NotificationMessage = "Fake message",
                        .Unlock = {.PriceType = VirtualPriceType::Gems, .StartPrice = 10, .PriceMax = 10},
                        .ShowTime = {.NextCooldown = 45, .Duration = 30}};
    } else if (promoId == "WelcomeOffer") {
        offer.Priority = 1;
        offer.Config.Unlock.PriceType = VirtualPriceType::Usd;
    } else if (promoId == "FeedbackBonus") {
        offer.Priority = 1;
        offer.Config.CollectReward = {{RewardType::Coins, 1'000'000}, {RewardType::Gems, 10}, {RewardType::Exp, 100}};
    } else if (promoId == "AdsBonus") {
        offer.Priority = 2;
        offer.Config = {.Cooldown = true, .CollectReward = {{RewardType::Coins, 500'000}}};
    } else {
        return {};
    }
    return offer;
}

}  // namespace

std::optional<std::string> FakeRequest(std::string_view /*url*/, std::string_view /*requestData*/) {
    return {};
}

void FakeProcessResponse(const std::string& response, const RequestModel& request) {
    const std::string call = fmt::format("{} : {}", request.Url().ToString(), request.Data());
    AppLogger::Log("FakeResult : {} : Response : '{}'", call, response);
    try {
        // DeserializeData reads the text and returns a callable, which the last parentheses run at
        // once; a throw from either step ends in the catch.
        request.DeserializeData(response)();
    } catch (const std::exception& error) {
        AppLogger::LogError("FakeResult - Invocation : {} : Message : {}", call, error.what());
    }
}

std::string GetFakeBalanceData(std::string_view data) {
    const auto balance = SampleSlot(PromoIdOf(data));
    return balance ? AsAnswer(*balance) : "";
}

std::string GetFakeSlotUserData(std::string_view data) {
    const std::string slotId = PromoIdOf(data);
    // The sample is built just to learn whether the id is known, so a slot added to
    // SampleSlots.cpp gets user data without a change here.
    if (!SampleSlot(slotId)) return "{}";

    SlotsEngine::BaseSlotUserData record;
    record.SlotId = slotId;
    record.SetLockedReels(slotId == kHourlyBonus ? std::vector{0, 0, 0, 1, 1} : std::vector{0, 0, 0, 0, 0});
    for (const int64_t bet : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 30000}) {
        record.Bets().Add(bet);
    }
    // Fifteen bets were added: counted from zero, 4 is the place of 20 and 14 that of the last,
    // 30000.
    record.SetDefaultBetId(4);
    record.SetMaxBetId(14);
    return AsAnswer(record);
}

std::string GetFakeOfferBalanceData(std::string_view data) {
    const auto offer = SampleOffer(PromoIdOf(data));
    return offer ? AsAnswer(*offer) : "";
}

std::string GetFakeUserData(std::string_view data) {
    const std::string promoId = PromoIdOf(data);
    if (promoId == "FreePurchases") {
        FreePurchasesModel counts;
        counts.Items().Set("BuyMenuCoins_99.99", 1);
        counts.Items().Set("BuyMenuGems_49.99", 1);
        return AsAnswer(counts);
    }
    // The free purchases must be handled above, because this turns away every id but the hourly
    // bonus.
    if (promoId != kHourlyBonus) return "{}";

    Features::BaseOfferUserData bonus;
    bonus.PromoId = promoId;
    bonus.SetCooldownTime(TimeUtils::GetTimestamp() + kSampleCooldown);
    return AsAnswer(bonus);
}

}  // namespace Core::FakeServer
