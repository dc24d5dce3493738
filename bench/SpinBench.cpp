#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/content/Resources.h"
#include "slot-sim/Machine.h"
#include "util/random/XorshiftRandomGenerators.h"

namespace {

using namespace SlotsEngine;

/// The blocks taken from the heap on this thread: a spin that lands no feature may take at most two.
thread_local int64_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

SlotSim::Balance Machine(const std::string& slotId) {
    return SlotSim::ReadBalance(Engine::BuiltContentDir() / "server/slots" / (slotId + ".json"));
}

/// Whole spins, without saving the stream, and the blocks that each takes from the heap on average (`allocations`).
void Play(benchmark::State& state, const SlotSim::Balance& balance) {
    const std::vector<int> noLockedReels(balance->Reels.size());
    const SpinRequest request{.Bet = 1000, .Mode = {.LockedReels = noLockedReels}};
    const auto spin = SlotSim::MakeSpinController(balance, {{request.Bet, "8ef917d1"}});
    const int64_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(spin->Compute(request));
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

/// Five reels of three rows on 25 lines, in one step. The budget is a microsecond, and 15 times `BareLoop`.
void PlainSpin(benchmark::State& state) {
    const auto balance = std::make_shared<BaseSlotBalance>(*Machine("2_Service"));
    balance->AdditionalConfig.SpecialMechanics = {};
    Play(state, balance);
}

void Spin(benchmark::State& state, const char* slotId) {
    Play(state, Machine(slotId));
}

/// The least work that a plain spin must do, as a yardstick for `PlainSpin`: five stops from the stream, fifteen icons
/// read off the strips, and each of the 25 lines looked up and read from the left while its icons match.
void BareLoop(benchmark::State& state) {
    const SlotSim::Balance balance = Machine("2_Service");
    Core::Xorshift32RandomGenerator stream(0x8ef917d1);
    constexpr int kReels = 5;
    constexpr int kRows = 3;
    std::array<std::array<int, kRows>, kReels> window{};
    for (auto _ : state) {
        for (int reel = 0; reel < kReels; ++reel) {
            const std::vector<int>& strip = balance->ReelMap[reel];
            const int stop = stream.Range(0, static_cast<int>(strip.size()));
            for (int row = 0; row < kRows; ++row) window[reel][row] = strip[(stop + row) % strip.size()];
        }
        int64_t matched = 0;
        for (const std::vector<int>& line : balance->PaylineMap) {
            const int first = window[0][line[0]];
            int reel = 1;
            while (reel < kReels && window[reel][line[reel]] == first) ++reel;
            matched += reel;
        }
        benchmark::DoNotOptimize(matched);
    }
}

BENCHMARK(BareLoop);
BENCHMARK(PlainSpin);
BENCHMARK_CAPTURE(Spin, WithRespinsAndScatters, "1_Vivudar");
BENCHMARK_CAPTURE(Spin, WithCascades, "2_Service");
BENCHMARK_CAPTURE(Spin, WithLockedWinLines, "3_Moon");
BENCHMARK_CAPTURE(Spin, WithSpreadingWildsAndUnlimitedFreeSpins, "4_Mars");
BENCHMARK_CAPTURE(Spin, WithBlownAxes, "5_Meteor");

}  // namespace
