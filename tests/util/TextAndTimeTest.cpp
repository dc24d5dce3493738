/*
 * Pins the exact results of the text, number, encoding and time helpers, mostly with tables of
 * inputs and expected outputs run in a loop. The cases sit where a rule changes: at halves, suffix
 * steps, type limits, signs and malformed text. The clock tests run in the engine fixture, since
 * they set or skip its virtual clock before reading the time derived from it.
 */
#include "engine/base/Clock.h"
#include "support/engine/EngineFixture.h"
#include "util/rewards/CollectReward.h"
#include "util/text/Base64.h"
#include "util/text/Converter.h"
#include "util/text/StringUtils.h"
#include "util/text/Unicode.h"
#include "util/time/TimeUtils.h"

namespace Core {
namespace {

using namespace StringUtils;
using namespace std::chrono_literals;

template <class Given, class Expected>
using Cases = std::vector<std::pair<Given, Expected>>;

TEST(NumberText, SmartNumbersRoundToASuffix) {
    // 1125 is exactly 1.125k, a tie at two decimals, and goes to the even 1.12k. B is the last
    // suffix, so 5e12 stays 5000B.
    const Cases<double, const char*> cases{{5, "5"},        {998, "998"},       {999, "1k"},     {1500, "1.5k"},
                                           {1125, "1.12k"}, {1234567, "1.23M"}, {999'000, "1M"}, {2e9, "2B"},
                                           {5e12, "5000B"}, {-5000, "-5000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ToSmartNumber(number), text);
}

TEST(NumberText, ShortNumbersAreCutNotRounded) {
    // Rounding would turn 12349.678 into 12.35k; cutting gives 12.34k.
    const Cases<double, const char*> cases{{9999, "9,999"}, {10000, "10k"},       {12349.678, "12.34k"},
                                           {1.5e6, "1.5M"}, {-1999999, "-1.99M"}, {5e12, "5,000B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberToShortString(number), text);
    EXPECT_EQ(NumberToShortString(int64_t{1999999}), "1999k");
    EXPECT_EQ(NumberToShortString(-5000), "-5000");
}

TEST(NumberText, FullNumbersAreGroupedInThousands) {
    EXPECT_EQ(NumberToString(-123456.0), "-123,456");
    EXPECT_EQ(NumberToString(1234.5, -1), "1,234.50");
    // A double holds 53 bits, so these digits survive only if the number stays an integer
    // throughout.
    EXPECT_EQ(NumberToString(INT64_MAX), "9,223,372,036,854,775,807");
}

TEST(AmountText, TheNumberIsRoundedToEvenBeforeItsSuffixCounts) {
    // Rounding comes before multiplying: 1.5 goes to 2, so 1.5M is 2'000'000, and 2.5 goes to the
    // even 2, so 2.5k is 2000. Letters before or after the digits are passed over, but a letter
    // between digits gives 0.
    const Cases<const char*, int64_t> cases{{"15", 15},
                                            {" 7K ", 7000},
                                            {"1.5M", 2'000'000},
                                            {"2.5k", 2000},
                                            {"3b", 3'000'000'000},
                                            {"none", 0},
                                            {"12abc", 12},
                                            {"x5", 5},
                                            {"1a2", 0},
                                            {"1e3", 0},
                                            {"1,000", 1000},
                                            {"-3.5", -4},
                                            {"9223372036854775807", INT64_MAX}};
    for (const auto& [text, amount] : cases) EXPECT_EQ(AmountStringToLong(text), amount) << text;
}

TEST(AmountText, WhatDoesNotFitIsAnErrorNotAWrongAmount) {
    EXPECT_THROW(AmountStringToLong(" "), std::invalid_argument);
    // The number alone fits into 64 bits; times a billion it is about 1e19, above INT64_MAX, which
    // is about 9.2e18.
    EXPECT_THROW(AmountStringToLong("9999999999b"), std::overflow_error);
    EXPECT_THROW(AmountStringToInt("3b"), std::overflow_error);
    // The range counts after rounding: 32767.5 goes to the even 32768, one too many, while
    // -32768.5 goes to -32768, which just fits.
    EXPECT_THROW(Converter::ToInt16("32767.5"), std::overflow_error);
    EXPECT_EQ(Converter::ToInt16("-32768.5"), -32768);
}

TEST(RewardText, ShowsWhatIsPaidInAFixedOrder) {
    EXPECT_EQ(RewardToString(), "");
    EXPECT_EQ(RewardToString(0, -5, 0), R"(<sprite name="gem">-5)");
    using enum RewardType;
    // Coins come first although they are listed last, and the negative gems and the Respin entry
    // leave no text.
    EXPECT_EQ(RewardToString(CollectReward{{Exp, 100}, {Gems, -5}, {Respin, 2}, {Coins, 1500}}),
              R"(<sprite name="coin">1.5k    <sprite name="exp">100)");
}

TEST(TextKit, FormatsJoinsAndReplaces) {
    EXPECT_EQ(Format("{1} of {0}", {"5", "3"}), "3 of 5");
    EXPECT_EQ(Format("{oops", {}), "{oops");
    EXPECT_THROW(Format("{1}", {"only"}), std::invalid_argument);
    EXPECT_EQ(JoinJSON({"", R"("a":1)", "", R"("b":2)"}), R"({"a":1,"b":2})");
    EXPECT_EQ(JoinJSON({""}), "{}");
    // The pairs apply in turn: a-b becomes aab-b, then every b, the inserted one included, becomes
    // c.
    EXPECT_EQ(Replace("a-b", {{"a", "aab"}, {"b", "c"}}), "aac-c");
}

TEST(Encodings, Base64KeepsEveryByteAndRefusesOtherText) {
    // The explicit length keeps the two zero bytes, at which a C string would end.
    const Cases<std::string, const char*> cases{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {{"\xFF\0\0", 3}, "/wAA"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: a length that is no multiple of four, a foreign character, padding before a digit,
    // and padding alone.
    for (const char* text : {"Zg=", "Z!g=", "Z=g=", "===="}) EXPECT_ANY_THROW(Base64::Decode(text)) << text;
}

TEST(Encodings, AsciiKeepsTheLowByteOfEachUnit) {
    EXPECT_EQ(EncodingASCII::GetBytes(u"\u00E9\u0141"), "\xE9\x41");
    EXPECT_TRUE(EncodingASCII::GetChars("\xE9") == u"\u00E9");
}

TEST(TimeText, WritesDatesSpansAndOrdinals) {
    EXPECT_EQ(ToDate(951'782'400), "29.02.2000");
    EXPECT_EQ(ToDateTime(86399), "01.01.1970 23:59");
    // Hours run past 24 instead of wrapping, and fractions are cut, not rounded.
    EXPECT_EQ(ToHMS(27h + 5min + 9.9s), "27:05:09");
    EXPECT_EQ(ToHMS(2h + 9s, TimeFractions::MS), "120:09");
    EXPECT_EQ(ToHMS(-5.9s, TimeFractions::S), "-05");

    const Cases<int, const char*> ordinals{{1, "1st"},     {11, "11th"},   {22, "22nd"},
                                           {103, "103rd"}, {113, "113th"}, {-1, "-1th"}};
    for (const auto& [number, text] : ordinals) EXPECT_EQ(TimeUtils::OrdinalNumber(number), text);
}

using Timestamps = Testing::EngineFixture;

TEST_F(Timestamps, FollowTheEngineClockAndRoundHalvesToEven) {
    Engine::Clock::MakeVirtual(1'800'000'000.5);
    EXPECT_EQ(TimeUtils::GetTimestamp(), 1'800'000'000);
    Engine::Clock::Skip(1);
    EXPECT_EQ(TimeUtils::GetTimestamp(), 1'800'000'002);
    EXPECT_EQ(TimeUtils::GetDelta(1'800'000'000), 1.5f);
    EXPECT_THROW(TimeUtils::GetTimestamp(TimeType::ms), std::overflow_error);

    // Both offsets count as seconds here: 1.5 + 10 + 100 gives the 111.5 seconds past
    // 1'800'000'000.
    TimeUtils::Settings() = {.ServerDeltaTime = 10s, .DeltaTime = 100};
    EXPECT_EQ(TimeUtils::GetTimestampDouble(TimeType::ms), 1'800'000'111'500);
}

TEST_F(Timestamps, ADayEndsAtMidnight) {
    const UtcTime morning(24h + 10h + 15min + 30250ms);
    // Hours, minutes and seconds are cleared, but the 250 ms stay.
    EXPECT_EQ(TimeUtils::ClearTime(morning), UtcTime(24h + 250ms));
    EXPECT_TRUE(TimeUtils::IsSameDayUTC(86400, morning));
    EXPECT_FALSE(TimeUtils::IsSameDayUTC(86399, morning));
}

}  // namespace
}  // namespace Core
