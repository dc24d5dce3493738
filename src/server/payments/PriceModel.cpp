#include "server/payments/PriceModel.h"

#include <charconv>

#include <boost/algorithm/string/trim.hpp>

#include "engine/reflect/Json.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

constexpr size_t kShortIdStart = 19;

int ShortId(const std::string& id) {
    const std::string digits = boost::trim_copy(id.substr(std::min(kShortIdStart, id.size())));
    const char* const end = digits.data() + digits.size();
    uint32_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number, 16);
    if (error != std::errc() || stop != end) throw Engine::DataError(fmt::format("'{}' is no price id", id));
    return static_cast<int>(number);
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
    FreePurchases = FreePurchaseProgress(*this);
}

}  // namespace Core
