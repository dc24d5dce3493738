#include <benchmark/benchmark.h>

#include "engine/content/Resources.h"
#include "slot-sim/Machine.h"

namespace {

using namespace SlotsEngine;

SlotSim::Balance Machine(const std::string& slotId) {
    return SlotSim::ReadBalance(Engine::BuiltContentDir() / "server/slots" / (slotId + ".json"));
}

/// Whole spins, without saving the stream.
void Play(benchmark::State& state, const SlotSim::Balance& balance) {
    const std::vector<int> noLockedReels(balance->Reels.size());
    const SpinRequest request{.Bet = 1000, .Mode = {.LockedReels = noLockedReels}};
    const auto spin = SlotSim::MakeSpinController(balance, {{request.Bet, "8ef917d1"}});
    for (auto _ : state) benchmark::DoNotOptimize(spin->Compute(request));
}

/// Five reels of three rows on 25 lines, in one step. The budget is 3 microseconds.
void PlainSpin(benchmark::State& state) {
    const auto balance = std::make_shared<BaseSlotBalance>(*Machine("2_Service"));
    balance->AdditionalConfig.SpecialMechanics = {};
    Play(state, balance);
}

void Spin(benchmark::State& state, const char* slotId) {
    Play(state, Machine(slotId));
}

BENCHMARK(PlainSpin);
BENCHMARK_CAPTURE(Spin, WithRespinsAndScatters, "1_Vivudar");
BENCHMARK_CAPTURE(Spin, WithCascades, "2_Service");

}  // namespace
