/*
 * Formats price figures as text.
 */
#include "server/payments/PriceText.h"

#include <cmath>

#include <fmt/format.h>

namespace Core::PriceText {

std::string Dollars(float price) {
    // The float 4.99 widens to about 4.98999977; rounding to cents restores 4.99.
    return fmt::format("${}", std::round(double(price) * 100) / 100);
}

std::string Percent(int percent) {
    return percent == 0 ? "%" : fmt::format("{}%", percent);
}

}  // namespace Core::PriceText
