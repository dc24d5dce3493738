/*
 * Checks the xorshift generators, CRC-32 and MD5 against known sequences and digests. A generator
 * steps its state first and then scales the new state into the range asked for, so each expected
 * number can be worked out from the state sequence. The state can also be written as hex text and
 * set again, which must resume the same sequence.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "support/engine/LogWatch.h"
#include "util/hash/CRC32.h"
#include "util/hash/Md5Hasher.h"
#include "util/random/XorshiftRandomGenerators.h"

namespace Core {
namespace {

using enum RandomGeneratorsTypes;

/// No engine runs here: the slot simulator uses the generators this way.
class RandomStream : public testing::Test {
protected:
    // Services that a test has called up do not last into the next one.
    void TearDown() override { Engine::DestroyServices(); }

    Testing::LogWatch Log;
};

TEST_F(RandomStream, FollowsThePublishedSequences) {
    Xorshift32RandomGenerator narrow(2463534242);
    for (const uint32_t word : {723471715u, 2497366906u, 2064144800u}) {
        narrow.NextSeed();
        EXPECT_EQ(narrow.SeedUInt, word);
    }

    // What is published for the shifts 12, 25, 27 is the state times this constant.
    Xorshift64RandomGenerator wide(1);
    for (const uint64_t product : {5180492295206395165u, 12380297144915551517u, 13389498078930870103u}) {
        wide.NextSeed();
        // The product is meant to wrap at 64 bits, as unsigned arithmetic does.
        EXPECT_EQ(wide.SeedULong * 2685821657736338717u, product);
    }

    Xorshift128RandomGenerator fourWords;
    fourWords.SeedsUInt = {123456789, 362436069, 521288629, 88675123};
    for (const uint32_t word : {3701687786u, 458299110u, 2500872618u}) {
        fourWords.NextSeed();
        // The words move down one place at each step, and the newest lands in the last.
        EXPECT_EQ(fourWords.SeedsUInt[3], word);
    }
}

TEST_F(RandomStream, ScalesEachStateIntoTheRangeAskedFor) {
    Xorshift32RandomGenerator random(2463534242);
    // The states are those of the first test: 723471715 / 2^32 is 0.16845, which gives 168. The
    // full int range is 2^32 - 1 wide and does not fit an int; its result is cut down from
    // 2064144799.52.
    EXPECT_EQ(random.Range(0, 1000), 168);
    EXPECT_FLOAT_EQ(random.Range(10.0f, 20.0f), 15.814635f);
    EXPECT_EQ(random.Range(INT_MIN, INT_MAX), 2064144799 + INT_MIN);

    Log.ExpectError("value not correct: 3");
    // An empty range is logged and yields its lower bound.
    EXPECT_EQ(random.Range(3, 3), 3);
}

TEST_F(RandomStream, TheLargestStateStaysBelowAnIntegerMaximum) {
    Xorshift32RandomGenerator random(UINT32_MAX);
    // One step back makes the next call land exactly on UINT32_MAX.
    random.StepBack(1);
    EXPECT_EQ(random.Range(0, 100), 99);
    ASSERT_EQ(random.SeedUInt, UINT32_MAX);
    random.StepBack(1);
    // A float cannot hold 1 - 2^-32 and rounds it to 1, so the upper end can occur here, unlike
    // with integers.
    EXPECT_EQ(random.Range(), 1.0f);
}

TEST_F(RandomStream, ContinuesFromItsStoredText) {
    for (const auto type : {Xorshift32, Xorshift64, Xorshift128}) {
        const auto first = MakeRandomGenerator(type), second = MakeRandomGenerator(type);
        first->NewSeed();
        // Moves the first generator on, so that the text is taken in mid-sequence.
        first->Range();
        second->SetHexSeed(first->HexSeed());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(first->Range(0, INT_MAX), second->Range(0, INT_MAX));
    }
}

TEST_F(RandomStream, PadsItsStateTextAndRefusesABadOne) {
    // Given is accepted and reads back as Stored; Bad must throw. Short words are padded with
    // zeros and longer ones keep their digits. 100000000 is 2^32, one more than 32 bits hold. With
    // four words, absent ones become 0 and a fifth is ignored, but an empty one is refused.
    const struct {
        RandomGeneratorsTypes Type;
        const char *Given, *Stored, *Bad;
    } cases[] = {
        {Xorshift32, " 12 ", "0012", "0x12"},
        {Xorshift32, "4202A", "4202a", "100000000"},
        {Xorshift64, "12", "00000012", ""},
        {Xorshift64, "123456789ab", "123456789ab", "-1"},
        {Xorshift128, "1_2", "0001_0002_0000_0000", "7_8_nine"},
        {Xorshift128, "1_2_3_4_x", "0001_0002_0003_0004", "7__8"},
    };
    for (const auto& [type, given, stored, bad] : cases) {
        const auto random = MakeRandomGenerator(type);
        random->SetHexSeed(given);
        EXPECT_THROW(random->SetHexSeed(bad), std::invalid_argument) << bad;
        // Read after the refusal: even "7_8_nine", whose first words are valid, must leave the
        // earlier state whole.
        EXPECT_EQ(random->HexSeed(), stored);
    }
}

TEST_F(RandomStream, ANewSeedIsNeverTheStateThatStaysZero) {
    // Shifts and xors turn a zero state into zero again, so a source that gives nothing but 0 must
    // still lead to a state with some bit set.
    Engine::Random::Replace([] { return 0.0; });
    for (const auto type : {Xorshift32, Xorshift64, Xorshift128}) {
        const auto random = MakeRandomGenerator(type);
        random->NewSeed();
        EXPECT_THAT(random->HexSeed(), testing::ContainsRegex("[1-9a-f]"));
    }
}

TEST(Crc32, GivesThePublishedValuesWhateverTheLength) {
    const std::pair<std::string, const char*> cases[] = {{"", "00000000"},
                                                         {"123456789", "CBF43926"},
                                                         {std::string(32, '\xFF'), "FF6CAB0B"},
                                                         {std::string(1'000'000, 'a'), "DC25BFBC"}};
    for (const auto& [bytes, crc] : cases) {
        std::istringstream stream(bytes);
        EXPECT_EQ(CRC32::GetCrc32String(stream), crc);
        // The text always has eight digits, so leading zeros must survive the way through a
        // number.
        EXPECT_EQ(CRC32::AsString(CRC32::GetCrc32uInt(crc)), crc);
    }
}

TEST(Crc32, ABrokenStreamIsNotTakenForAnEmptyOne) {
    // A stream without a buffer is bad from the start and delivers no bytes. Its checksum would
    // otherwise be the valid 00000000 of an empty input.
    std::istream broken(nullptr);
    EXPECT_THROW(CRC32::GetCrc32(broken), std::ios_base::failure);
}

TEST(Md5, OneHasherGivesThePublishedDigests) {
    // One object serves all three calls, so each must start from a fresh state.
    Md5Hasher hasher;
    EXPECT_EQ(hasher.GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hasher.GetMd5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(hasher.GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace Core
