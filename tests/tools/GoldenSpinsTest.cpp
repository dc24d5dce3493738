#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/content/Resources.h"
#include "slot-sim/ReturnReport.h"
#include "slot-sim/Trace.h"
#include "util/hash/Md5Hasher.h"

namespace SlotSim {
namespace {

/// The digest of every spin, stream state and figure of a long seeded run of each shipped machine, as they were before
/// the spin was made fast. A change that alters any outcome, however rare, changes its machine's digest. A new
/// machine is added here with the digest that the test prints for it.
const std::map<std::string, std::string> kGoldenRuns = {
    {"1_Vivudar", "3d923a39b3091c330c13a5ccfce4fcfd"}, {"2_Service", "ef4a71b71d367256e8b8b4614578b83c"},
    {"3_Moon", "eb5d4c8fea1925e38e321aec6aff754f"},    {"4_Mars", "3921db655aa4f617fb3bf118b3fe34a1"},
    {"5_Meteor", "94786d2947036c587bba78d53ab700cc"},  {"HourlyBonus_First", "62c9584a9038eef59f5e0b2c10e5b9f7"},
};

/// Paid spins at two bets and free spins, each spin and its stream's state as a line of JSON, then the figures of a
/// simulation that plays every feature to its end.
std::string RunOf(const Balance& machine) {
    std::ostringstream out;
    Engine::Random::Seed(7);  // for the streams that a trace seeds afresh, as a respin's
    Trace(machine, {.Seed = "5eed1", .Bet = 1000, .Spins = 4000}, out);
    Trace(machine, {.Seed = "c0ffee", .Bet = 25'000, .Spins = 2000}, out);
    Trace(machine, {.Seed = "f5ee", .Bet = 1000, .Spins = 2000, .IsFreespin = true}, out);
    Engine::Random::Seed(7);
    out << ReturnReport(machine, BonusGameOf(*machine), 40'000).ToString();
    return out.str();
}

TEST(GoldenSpins, EveryMachineDrawsAndPaysExactlyAsItDidBefore) {
    int machines = 0;
    for (const auto& file : std::filesystem::directory_iterator(Engine::BuiltContentDir() / "server/slots")) {
        const Balance machine = ReadBalance(file);
        ++machines;
        const std::string digest = Core::EncryptionUtils::ComputeMD5Hash(RunOf(machine));
        const auto golden = kGoldenRuns.find(machine->SlotId);
        if (golden == kGoldenRuns.end()) {
            ADD_FAILURE() << machine->SlotId << " has no golden run yet; its digest is " << digest;
            continue;
        }
        EXPECT_EQ(digest, golden->second) << machine->SlotId;
    }
    EXPECT_GT(machines, 0);
}

}  // namespace
}  // namespace SlotSim
