/*
 * Derives the parts of a price that depend on its other fields once it has been read from JSON.
 */
#include "server/payments/PriceModel.h"

#include "engine/reflect/Json.h"
#include "util/log/AppLogger.h"
#include "util/text/Parse.h"

namespace Core {
namespace {

constexpr size_t kShortIdStart = 19;

int ShortId(const std::string& id) {
    // Of 24 digits the last five remain: "0001f" gives 31. The `min` keeps `substr` from throwing
    // on a shorter id.
    const auto number = ParseHex<uint32_t>(id.substr(std::min(kShortIdStart, id.size())));
    if (!number) throw Engine::DataError(fmt::format("'{}' is no price id", id));
    return static_cast<int>(*number);
}

}  // namespace

bool PriceModel::BelongsTo(std::string_view promoId) const {
    if (!PromoId) AppLogger::LogErrorCh(CoreLoggerChannels::JSONWorker, "PriceModel.PromoId not set");
    return PromoId == promoId;
}

std::string PriceModel::InspectorValue() const {
    return fmt::format("PromoId: {}, Price: {}", PromoId.value_or(""), Price);
}

void PriceModel::AfterRead() {
    PriceId = ShortId(Id);
    CanFreePurchase = CanFreePurchase || BelongsTo(BuyMenuCoins) || BelongsTo(BuyMenuGems);
    // Comes last, because the constructor copies `CanFreePurchase` and builds its key from the
    // promo id and cost.
    FreePurchases = FreePurchaseProgress(*this);
}

}  // namespace Core
