/*
 * Turns numbers, rewards and times into display texts and reads shortened amounts back. Number
 * texts are rounded or cut first, then formatted by GeneralNumber or NumberToString, and the
 * latter adds commas through GroupThousands. Amounts go the other way, through Converter and a
 * multiplier taken from their last character. The functions share only constant tables, so calls
 * may come in any order.
 */
#include "util/text/StringUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include <fmt/args.h>
#include <fmt/chrono.h>

#include "util/rewards/CollectReward.h"
#include "util/text/Converter.h"
#include "util/text/Parse.h"

namespace Core::StringUtils {
namespace {

// The index is how many times the number has been divided by its unit.
constexpr std::array<std::string_view, 4> kNumberClassNames{"", "k", "M", "B"};

// Works from the point, or the end, towards the front, so an insertion never shifts a place still
// to come: "-1234567.8" becomes "-1234,567.8" and then "-1,234,567.8". The sign is not counted as
// a digit, which keeps "-123" free of a comma.
std::string GroupThousands(std::string number) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    size_t at = std::min(number.find('.'), number.size());
    while (at > firstDigit + 3) number.insert(at -= 3, ",");
    return number;
}

int DecimalsOf(double value) {
    const std::string text = GeneralNumber(value);
    const size_t point = text.find('.');
    return point == text.npos ? 0 : static_cast<int>(text.size() - point - 1);
}

double CutToHundredths(double value) {
    return std::trunc(value * 100) / 100;
}

int64_t MultiplierOf(char suffix) {
    switch (std::tolower(static_cast<unsigned char>(suffix))) {
        case 'k': return 1'000;
        case 'm': return 1'000'000;
        case 'b': return 1'000'000'000;
        default: return 1;
    }
}

template <class T>
T ParseAmount(std::string_view amount) {
    // Trimmed first because the last character has to be the suffix. The empty check below
    // protects back().
    amount = Trim(amount);
    if (amount.empty()) throw std::invalid_argument("The amount is empty");
    // The product is a long double, so the range is checked after multiplying: "3b" fits 64 bits
    // but throws std::overflow_error for 32. A last character that is no suffix multiplies by 1.
    return Converter::RoundTo<T>(std::nearbyint(Converter::ToDecimal(amount)) * MultiplierOf(amount.back()));
}

}  // namespace

std::string NumberToString(double digit, int fractionalDigits) {
    const int decimals = fractionalDigits < 0 ? 2 : fractionalDigits;
    // Rounding here sends halves away from zero, so 2.5 without decimals is "3"; the formatter
    // alone would give "2".
    const double scale = std::pow(10.0, decimals);
    // Adding zero drops the sign of a negative number that rounds to nothing.
    return GroupThousands(fmt::format("{:.{}f}", std::round(digit * scale) / scale + 0.0, decimals));
}

std::string NumberToString(int64_t digit) {
    return GroupThousands(fmt::to_string(digit));
}

std::string GeneralNumber(double value, int digits) {
    // Adding zero turns -0 into 0. The default of 15 digits hides binary noise, so 0.1 + 0.2 reads
    // "0.3".
    return fmt::format("{:.{}G}", value + 0.0, digits);
}

std::string ToSmartNumber(double number, int precision, double unit) {
    size_t suffix = 0;
    // 999999 becomes 999.999, which still counts as a full unit, then 0.999999, and is rounded to
    // "1M". The last suffix ends the loop, so 5e12 is "5000B". Negative numbers never reach the
    // threshold and get no suffix.
    for (; suffix + 1 < kNumberClassNames.size() && number >= unit - 1; ++suffix) number /= unit;

    const double scale = std::pow(10.0, precision);
    return GeneralNumber(std::nearbyint(number * scale) / scale).append(kNumberClassNames[suffix]);
}

std::string NumberToShortString(double digit, double min, int maxFractionalDigits, int iteration,
                                std::span<const std::string_view> customClassNames) {
    // The minimum applies only to a plain number; one already counted in a suffix keeps that
    // suffix however small it is.
    if (iteration == 0 && std::abs(digit) < min) return NumberToString(digit, 0);

    const auto suffixes = customClassNames.empty() ? std::span(kNumberClassNames) : customClassNames;
    // An iteration beyond the list falls back to the last suffix, which keeps the index valid.
    size_t suffix = std::min<size_t>(iteration, suffixes.size() - 1);
    double value = CutToHundredths(digit);
    for (; suffix + 1 < suffixes.size() && std::abs(value) >= 1000; ++suffix) value = CutToHundredths(value / 1000);

    // DecimalsOf limits the decimals to those in use, so 12000 gives "12k" and not "12.00k".
    return NumberToString(value, std::min(maxFractionalDigits, DecimalsOf(value))).append(suffixes[suffix]);
}

int64_t AmountStringToLong(std::string_view amount) {
    return ParseAmount<int64_t>(amount);
}

int32_t AmountStringToInt(std::string_view amount) {
    return ParseAmount<int32_t>(amount);
}

std::string RewardToString(int64_t coins, int64_t gems, int64_t exp) {
    // Collected first so that the joiner stands only between amounts that are shown; if all are
    // zero the text is empty.
    std::vector<std::string> parts;
    const auto show = [&](std::string_view symbol, int64_t amount) {
        if (amount == 0) return;
        parts.push_back(fmt::format(R"(<sprite name="{}">{})", symbol, ToSmartNumber(static_cast<double>(amount))));
    };
    show("coin", coins);
    show("gem", gems);
    show("exp", exp);
    return Join("    ", parts);
}

std::string RewardToString(const CollectReward& reward) {
    // A negative amount becomes 0, which the other overload skips.
    const auto paid = [&](RewardType type) { return std::max<int64_t>(reward.AmountOf(type), 0); };
    return RewardToString(paid(RewardType::Coins), paid(RewardType::Gems), paid(RewardType::Exp));
}

std::string ToDate(int64_t timeStamp) {
    return fmt::format("{:%d.%m.%Y}", fmt::gmtime(timeStamp));
}

std::string ToDateTime(int64_t timeStamp) {
    return fmt::format("{:%d.%m.%Y %H:%M}", fmt::gmtime(timeStamp));
}

std::string ToHMS(std::chrono::duration<double> timeSpan, TimeFractions pattern) {
    const auto field = [](int64_t value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); };
    // The cast drops fractions towards zero. 97509 seconds read "27:05:09" as HMS, "1625:09" as MS
    // and "97509" as S.
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(timeSpan).count();
    switch (pattern) {
        case TimeFractions::S: return field(seconds);
        case TimeFractions::MS: return fmt::format("{}:{}", field(seconds / 60), field(seconds % 60));
        case TimeFractions::HMS: break;
    }
    return fmt::format("{}:{}:{}", field(seconds / 3600), field(seconds / 60 % 60), field(seconds % 60));
}

std::string Format(std::string_view format, const std::vector<std::string>& args) {
    if (args.empty()) return std::string(format);

    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // The store holds references instead of copies; args outlives the formatting call.
    for (const std::string& arg : args) store.push_back(std::cref(arg));
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        // A placeholder without an argument, such as "{2}" with two arguments, ends up here as
        // well.
        throw std::invalid_argument(fmt::format("Wrong string format: ''{}''", format));
    }
}

std::string JoinJSON(const std::vector<std::string>& jsonItems) {
    std::vector<std::string_view> members(jsonItems.begin(), jsonItems.end());
    std::erase(members, "");
    // Doubled braces are literal ones around the joined members, so a list with nothing but empty
    // fragments gives "{}".
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string Replace(std::string source, const std::vector<std::pair<std::string, std::string>>& replacement) {
    for (const auto& [from, to] : replacement) {
        // An empty text would be found at every position and the loop below would not end.
        if (from.empty()) continue;
        // Continuing after the inserted text lets "a" be replaced by "aa" without matching its own
        // result.
        for (size_t at = 0; (at = source.find(from, at)) != source.npos; at += to.size()) {
            source.replace(at, from.size(), to);
        }
    }
    return source;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The cast matters because tolower is undefined for negative values, which bytes above 127 are
    // where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace Core::StringUtils
