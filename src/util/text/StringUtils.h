#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Core {
class CollectReward;
}

/// The texts of numbers, amounts, rewards and times. They are the same in every locale.
namespace Core::StringUtils {

// Numbers

/// With "," between thousands and exactly that many decimals: "1,234,567". A negative count stands for two.
std::string NumberToString(double digit, int fractionalDigits = 0);
/// Exact for every amount, also past the 53 bits of a double.
std::string NumberToString(int64_t digit);
std::string NumberToString(std::integral auto digit) {
    return NumberToString(static_cast<int64_t>(digit));
}

/// As a counter shows it: like `NumberToString`, but 0 is the empty text.
inline std::string NumberOrBlank(int64_t digit) {
    return digit == 0 ? std::string() : NumberToString(digit);
}

/// At most `digits` significant digits and no trailing zeros; an exponent only for very large or small magnitudes.
std::string GeneralNumber(double value, int digits = 15);

/// Short and rounded: 1500 is "1.5k", 1234567 "1.23M". Within 1 of a unit counts as the unit, so 999 is "1k".
std::string ToSmartNumber(double number, int precision = 2, double unit = 1000);

/// Short and never rounded up: 12345.678 is "12.34k". Below `min` the number is written in full. `iteration` is the
/// suffix that `digit` is already counted in; `customClassNames` replace "", "k", "M" and "B".
std::string NumberToShortString(double digit, double min = 10000, int maxFractionalDigits = 2, int iteration = 0,
                                std::span<const std::string_view> customClassNames = {});
/// Whole thousands and no other suffix: 1999999 is "1999k".
std::string NumberToShortString(std::integral auto value) {
    return value < 1000 ? fmt::to_string(value) : fmt::format("{}k", value / 1000);
}

// Amounts and rewards

/// Reads "25k", "3M" or "2b". The number is rounded before it is multiplied, so "1.5M" is 2,000,000. Throws when the
/// text is blank or the amount does not fit.
int64_t AmountStringToLong(std::string_view amount);
int32_t AmountStringToInt(std::string_view amount);

/// Each amount that is not zero, after its inline symbol.
std::string RewardToString(int64_t coins = 0, int64_t gems = 0, int64_t exp = 0);
/// The coins, gems and experience that the reward pays; negative amounts are left out.
std::string RewardToString(const CollectReward& reward);

// Times; timestamps are Unix seconds, shown as UTC

/// "31.12.1999"
std::string ToDate(int64_t timeStamp);
/// "31.12.1999 23:59"
std::string ToDateTime(int64_t timeStamp);

enum class TimeFractions { HMS, MS, S };

/// "27:05:09". The first field takes all the time that the others cannot show.
std::string ToHMS(std::chrono::duration<double> timeSpan, TimeFractions pattern = TimeFractions::HMS);

// Putting texts together

/// Fills a format that comes from data, such as "Win {0} coins". Without arguments it is returned as it is. Throws
/// `std::invalid_argument` when it is malformed.
std::string Format(std::string_view format, const std::vector<std::string>& args);

std::string Join(std::string_view joiner, const auto& items) {
    return fmt::to_string(fmt::join(items, joiner));
}

std::string Concat(const auto& items) {
    return Join("", items);
}

/// An object made of fragments such as `"Coins":5`; empty fragments are skipped.
std::string JoinJSON(const std::vector<std::string>& jsonItems);

/// Replaces each pair's first text by its second, in order, each pair working on the result of those before it.
std::string Replace(std::string source, const std::vector<std::pair<std::string, std::string>>& replacement);

/// Of ASCII letters only.
std::string ToLower(std::string_view text);

}  // namespace Core::StringUtils
