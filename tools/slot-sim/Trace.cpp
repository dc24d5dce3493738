/*
 * Writes a row of computed spins as JSON lines that the same options can repeat. Trace first
 * rejects options that the spin computation would quietly replace or ignore, then takes one spin
 * controller through the whole row. Each result goes through the Describe overloads, the one for a
 * spin calling the one for a step.
 */
#include "slot-sim/Trace.h"

#include <ostream>

#include "engine/reflect/JsonMapping.h"
#include "util/text/Parse.h"

namespace SlotSim {
namespace {

using Engine::Json;
using Engine::ToJson;
using namespace SlotsEngine;

Json Describe(const SpinStepModel& step) {
    Json lines = Json::array();
    // Each payline becomes a bare array, so readers of the trace depend on the order of its four
    // values.
    for (const SlotPayline& line : step.Paylines)
        lines.push_back({line.LineId, line.Icon, line.IconsCount, line.IconWin});
    return {{"Reels", ToJson(step.Reels)},
            {"Payout", step.Payout},
            {"Paylines", lines},
            {"LockedIcons", ToJson(step.LockedIcons)},
            {"Reward", step.Rewards.TotalPayout()}};
}

Json Describe(const BaseSpinResult& result, const std::string& seed) {
    Json steps = Json::array();
    for (const SpinStepModel& step : result.Steps) steps.push_back(Describe(step));
    return {{"Steps", steps},
            {"HasBonus", result.GameState.HasBonus},
            {"Freespins", result.GameState.Freespins},
            {"Seed", seed}};
}

}  // namespace

void Trace(const Balance& balance, const TraceOptions& options, std::ostream& out) {
    // The game would quietly start a new stream, and the trace could not be repeated.
    if (Core::ParseHex<uint32_t>(options.Seed).value_or(0) == 0) {
        // An unreadable seed and a zero one both end here, as value_or turns the first into 0:
        // "xyz" and "0" throw, "1f" passes.
        throw std::invalid_argument(fmt::format("the seed '{}' is not hexadecimal from 1 to ffffffff", options.Seed));
    }

    const int reels = balance->Layout(options.IsFreespin).ReelCount();
    if (!options.LockedReels.empty() && std::ssize(options.LockedReels) != reels) {
        // The game would quietly lock no reel at all.
        throw std::invalid_argument(
            fmt::format("--locked lists {} reels, but the machine has {}", options.LockedReels.size(), reels));
    }

    // One controller serves the whole row; built inside the loop, it would start every spin from
    // the seed again.
    const auto spin = MakeSpinController(balance, {{options.Bet, options.Seed}});
    const SpinRequest request{.Bet = options.Bet, .Mode = {options.IsFreespin, options.LockedReels}};
    for (int64_t count = 0; count < options.Spins; ++count) {
        const BaseSpinResult result = spin->Compute(request);
        // The state is read after Compute, so a line shows the stream as its spin leaves it.
        out << Describe(result, spin->Streams().Hex()) << '\n';
    }
}

}  // namespace SlotSim
