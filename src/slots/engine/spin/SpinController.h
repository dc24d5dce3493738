#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "slots/engine/results/BaseSpinResult.h"
#include "slots/engine/spin/BaseLinesCalculator.h"
#include "slots/engine/spin/ReelGenerators.h"
#include "slots/engine/spin/RewardCalculators.h"
#include "slots/engine/spin/SeedGenerator.h"
#include "slots/engine/spin/SpinMode.h"

namespace SlotsEngine {

/// All that a spin depends on, besides the machine and its streams.
struct SpinRequest {
    /// The bet of one line, in coins. It also selects the stream.
    int64_t Bet = 1;
    SpinMode Mode;
    /// Draw from the bet's respin stream.
    bool IsCurrentRespin = false;
    /// Windows that a developer forces: step i shows window i, if there is one.
    std::span<const ReelMatrix> CheatReels;
};

/// Computes the whole outcome of a spin: the first window and every cascade, blow-up or respin that follows from it.
class SpinController {
public:
    /// Bounds the work of one spin: a cascade that wins on every window stops here.
    static constexpr int kMaxSteps = 50;
    /// The steps that a spin has room for before its list grows.
    static constexpr int kStepsReserved = 8;

    /// For the open slot, with the streams in the player file of `promoId`. Throws while no slot is loaded.
    explicit SpinController(std::string promoId);
    /// For any machine, with or without a running game.
    SpinController(std::shared_ptr<const BaseSlotBalance> balance, SeedGenerator streams);
    SpinController(const SpinController&) = delete;
    SpinController& operator=(const SpinController&) = delete;

    /// Appends the calculator of that class name, unless it is there already. An unknown name is logged and gives
    /// false.
    bool AddRewardCalculator(std::string_view name);

    /// Computes the open slot's next spin, stores it as its `SpinResult` and calls `callback`. A failure of either is
    /// logged, then `onFailure` runs, and then the game core reports a script error.
    void DoSpin(const Callback<void()>& callback, const Callback<void()>& onFailure = {});
    /// Draws a spin and saves its stream. Throws if the configuration does not fit.
    BaseSpinResult Compute(const SpinRequest& request);

    const SeedGenerator& Streams() const { return streams_; }

    /// Writes the steps to the error log.
    static void DebugSpin(std::span<const SpinStepModel> steps);

private:
    void LandReels(const SpinRequest& request, int stepIndex);
    /// Fills a new step from the working window.
    void EvaluateWindow(const SpinRequest& request, SpinStepModel& step);
    bool PrepareNextStep(SpinStepModel& step, const SpinStepModel* previous);
    int ChainFreespins(int steps) const;

    std::shared_ptr<const BaseSlotBalance> balance_;
    SeedGenerator streams_;
    std::unique_ptr<IReelGenerator> reelGenerator_;
    std::unique_ptr<ILinesCalculator> linesCalculator_;
    std::vector<std::unique_ptr<BaseRewardCalculator>> rewards_;

    /// The window that the steps of a spin work on.
    ReelMatrix slotReels_;
    /// The cells of it that the next step keeps.
    std::optional<ReelMatrix> lockedIcons_;
};

}  // namespace SlotsEngine
