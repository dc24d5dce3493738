/*
 * Plays a spin as a series of steps on one working window. Each step lands the reels, evaluates
 * lines and rewards, and then locks or blows cells, which decides whether another step follows.
 * The window and the mask of held cells are members that carry over from step to step and are set
 * up anew for each spin. The bet's random stream is selected before the first window is drawn and
 * saved after the last. `DoSpin` wraps this for the open slot, storing the result and reporting
 * failures.
 */
#include "slots/engine/spin/SpinController.h"

#include <algorithm>

#include "core/GameCore.h"
#include "engine/reflect/JsonMapping.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/engine/spin/WindowRules.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

/// Icons fall and the strips continue from step to step.
bool Blows(const SlotMechanicEnumerable& mechanics) {
    return mechanics.BlowIcons() || mechanics.BlowAxis();
}

/// `RespinLogic` holds on every machine that has no other way to a further step, whether or not it lists `LockIcons`.
bool Respins(const SlotMechanicEnumerable& mechanics) {
    return !Blows(mechanics) && !mechanics.LockWinLines();
}

std::unique_ptr<IReelGenerator> MakeReelGenerator(const BaseSlotBalance& balance) {
    if (balance.AdditionalConfig.SpecialMechanics.BlowIcons()) return std::make_unique<BlowIconsReelGenerator>(balance);
    return std::make_unique<BaseReelGenerator>(balance);
}

// Adds the icons of all winning lines, so lines of 3 and 4 icons give 7, even where they share
// cells.
int WinningIconCount(const SpinStepModel& step) {
    int count = 0;
    for (const SlotPayline& line : step.Paylines) count += line.IconsCount;
    return count;
}

void AwardFreespins(SlotGameStateModel& state, int count) {
    // A step without an award must not touch the state, which may hold free spins from an earlier
    // step.
    if (count == 0) return;
    state.IsFreespins = true;
    state.Freespins = AddFreespins(state.Freespins, count);
}

std::shared_ptr<const BaseSlotBalance> BalanceOfOpenSlot() {
    const auto balance = SlotMainData::Instance()->SlotModel;
    if (!balance) throw std::logic_error("The slot's configuration has not been loaded");
    return balance;
}

SpinRequest NextSpinOf(SlotMainData& slot) {
    const bool isFreespin = slot.FreespinModel().IsFreespins;
    const BaseSlotUserData& user = *slot.UserData;
    // The mode and the forced windows are spans, so what they point at must live until the spin
    // has been computed.
    return {.Bet = slot.Bet(),
            .Mode = {isFreespin, isFreespin ? user.LockedReelsFS() : user.LockedReels()},
            .IsCurrentRespin = user.IsCurrentRespin(),
            .CheatReels = slot.CheatReels(isFreespin)};
}

}  // namespace

SpinController::SpinController(std::string promoId)
    : SpinController(BalanceOfOpenSlot(), SeedGenerator(std::move(promoId), Core::RandomGeneratorsTypes::Xorshift32)) {}

// Members are initialised in the order of their declaration, so the balance must stay declared
// ahead of the generators and calculators built from it.
SpinController::SpinController(std::shared_ptr<const BaseSlotBalance> balance, SeedGenerator streams)
    : balance_(std::move(balance)),
      streams_(std::move(streams)),
      reelGenerator_(MakeReelGenerator(*balance_)),
      linesCalculator_(std::make_unique<BaseLinesCalculator>(*balance_, std::vector{kUniversalWildIcon})) {
    // The generator keeps a pointer to a member of this object, which is why the controller must
    // not be copied.
    reelGenerator_->SetRandomSeedManager(&streams_);
}

bool SpinController::AddRewardCalculator(std::string_view name) {
    // A second calculator of the same name would pay the same icons twice.
    if (std::ranges::any_of(rewards_, [&](const auto& calculator) { return calculator->Name() == name; })) return true;

    auto calculator = MakeRewardCalculator(name, *balance_);
    if (!calculator) {
        Core::AppLogger::LogError("Could not create instance in assembly: {} from: {}", "SlotsEngine", name);
        return false;
    }
    rewards_.push_back(std::move(calculator));
    return true;
}

void SpinController::DoSpin(const Callback<void()>& callback, const Callback<void()>& onFailure) {
    try {
        SlotMainData& slot = *SlotMainData::Instance();
        // If `Compute` throws, the previous result stays in place. If the callback throws, the new
        // one is already stored.
        slot.SpinResult = Compute(NextSpinOf(slot));
        if (slot.SpinResult.GameState.HasBonus) slot.PutBonusGameOnRecord();
        callback();
    } catch (const std::exception& error) {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "Error in DoSpin(): {}", error.what());
        onFailure();
        Core::Game().OnError(Core::AppFail::ScriptError);
    }
}

BaseSpinResult SpinController::Compute(const SpinRequest& request) {
    streams_.InitSeed(request.Bet, request.IsCurrentRespin);
    slotReels_.Create(balance_->Layout(request.Mode.IsFreespin).Rows, 0);
    // Cells held at the end of the last spin must not reach the first window of this one.
    lockedIcons_.reset();

    // A step is large, so each is made in its place, and a few are room enough for most spins that go on.
    std::vector<SpinStepModel> steps;
    steps.reserve(kStepsReserved);
    SlotGameStateModel state;
    // The first step is unconditional, so the list is never empty when the chain is counted below.
    for (bool goesOn = true; goesOn && std::ssize(steps) < kMaxSteps;) {
        LandReels(request, static_cast<int>(steps.size()));
        SpinStepModel& step = steps.emplace_back();
        EvaluateWindow(request, step);
        // This has to come before `PrepareNextStep`, which may blank cells of the working window
        // and let the rest fall.
        AwardFreespins(state, CalculateFSIcons(slotReels_, step.IconMap, *balance_));
        state.HasBonus |= StartsBonusGame(step.IconMap, balance_->AdditionalConfig.SpecialIcons);
        // Both addresses are taken after the step was added, as growing the list moves the earlier
        // steps.
        goesOn = PrepareNextStep(step, steps.size() > 1 ? &steps[steps.size() - 2] : nullptr);
    }

    streams_.FlushSeedManager();
    AwardFreespins(state, ChainFreespins(static_cast<int>(steps.size())));
    return {std::move(steps), state};
}

void SpinController::LandReels(const SpinRequest& request, int stepIndex) {
    if (stepIndex < std::ssize(request.CheatReels)) {
        // The old window is kept for a moment, because held cells take their icons from it. A
        // forced step draws nothing from the stream.
        const ReelMatrix oldReels = std::exchange(slotReels_, request.CheatReels[stepIndex]);
        if (lockedIcons_) ApplyLockIcons(slotReels_, oldReels, *lockedIcons_);
        // Like a drawn window, a forced one shows nothing on a locked reel: what it was forced with may date from
        // before a reel opened or closed.
        for (int reel = 0; reel < slotReels_.ReelCount(); ++reel) {
            if (!request.Mode.IsReelLocked(reel, slotReels_.ReelCount())) continue;
            std::ranges::fill(slotReels_[reel], kEmptyIcon);
        }
        return;
    }
    // Each respin draws new stops, while on a machine that blows icons the strips go on from where
    // the previous step left them.
    if (stepIndex == 0 || !Blows(balance_->AdditionalConfig.SpecialMechanics)) reelGenerator_->ClearReelPos();
    // `Generate` takes a matrix and not an optional, so an empty one is passed when nothing is
    // held.
    if (!lockedIcons_) lockedIcons_.emplace();
    reelGenerator_->Generate(slotReels_, *lockedIcons_, request.Mode);
}

void SpinController::EvaluateWindow(const SpinRequest& request, SpinStepModel& step) {
    const BaseAdditionalConfig& config = balance_->AdditionalConfig;
    // The step records the window and its icon map before wilds spread. The lines and rewards
    // below are computed from the spread window.
    step.Reels = slotReels_;
    // Sized and then filled, as the general assignment of a small vector costs several times as much.
    step.LockedReels.resize(request.Mode.LockedReels.size(), boost::container::default_init);
    std::ranges::copy(request.Mode.LockedReels, step.LockedReels.begin());
    step.IconMap.Reset(slotReels_, config.SpecialIcons.SameIcons);

    // Listing the cells allocates, so a window without the wild is not asked for them.
    if (config.SpecialMechanics.Wild_3x3() && step.IconMap.ContainsAnyKey(config.SpecialIcons.Wild3x3Icons)) {
        // The cells come from the map made before spreading, so a copied wild does not spread in
        // its turn.
        for (const SlotIconPosition cell : step.IconMap.Cells(config.SpecialIcons.Wild3x3Icons)) {
            if (cell.Position == kWild3x3Row) CloneIcons(slotReels_, cell, kWild3x3Zone);
        }
    }

    PaylinesResultModel lines = linesCalculator_->Calculate(slotReels_, request.Mode);
    // The lines calculator is not given the bet, so its total is scaled here: 12 at a bet of 5
    // becomes 60. Reward calculators receive the bet and are not scaled again.
    lines.TotalWin *= request.Bet;
    step.SetPaylines(std::move(lines));
    for (const auto& calculator : rewards_) {
        step.Rewards.Add(*calculator, calculator->Calculate(slotReels_, request.Mode.IsFreespin, request.Bet));
    }
}

/// Locks or blows the cells of the working window, notes them in `step`, and tells whether another step follows.
bool SpinController::PrepareNextStep(SpinStepModel& step, const SpinStepModel* previous) {
    const BaseAdditionalConfig& config = balance_->AdditionalConfig;
    const SlotMechanicEnumerable& mechanics = config.SpecialMechanics;
    const BaseSpecialIcons& special = config.SpecialIcons;

    if (Respins(mechanics)) {
        // Without `AddIconsOnRespin` the locks of the first window stay, and there is one respin
        // at most. With it they are found anew after each window, and respins go on while a key
        // icon gains cells.
        if (!previous || config.AddIconsOnRespin) lockedIcons_ = GetLockIcons(slotReels_, step.IconMap, config);
        step.LockedIcons = lockedIcons_;
        if (!lockedIcons_) return false;
        return !previous || (config.AddIconsOnRespin && RespinGrows(step.IconMap, previous->IconMap, config));
    }

    if (mechanics.BlowAxis() &&
        (step.IconMap.ContainsAnyKey(special.BlowAxis_Vert) || step.IconMap.ContainsAnyKey(special.BlowAxis_Horiz))) {
        step.LockedIcons = GetBlowAxis(slotReels_, step.IconMap, special);
        // The two masks have opposite meanings: here 0 marks a blown cell, while in the win matrix
        // below 1 does. The step notes the axis mask as it was before the icons fell, but the next
        // window needs the cells that are filled afterwards.
        lockedIcons_ = BlowIcons(slotReels_, *step.LockedIcons, 0);
        return true;
    }

    const bool hasWon = !step.Paylines.empty();
    if (mechanics.BlowIcons() && hasWon) {
        step.LockedIcons = lockedIcons_ = BlowIcons(slotReels_, step.WinMatrix, 1);
        return true;
    }

    if (!mechanics.LockWinLines()) return false;
    // After a window without a win, the earlier locks are left as they are.
    if (hasWon) lockedIcons_ = step.WinMatrix;
    if (!Blows(mechanics)) step.LockedIcons = lockedIcons_;
    // Respins go on only while the win grows: from 3 winning icons to 7 gives another step, and a
    // second 7 ends the chain.
    return hasWon && (!previous || WinningIconCount(step) > WinningIconCount(*previous));
}

int SpinController::ChainFreespins(int steps) const {
    const SlotMechanicEnumerable& mechanics = balance_->AdditionalConfig.SpecialMechanics;
    if (!mechanics.BlowIcons() && !mechanics.LockWinLines()) return 0;

    const BaseFreespinsCountModel& awards = balance_->FreespinsCount;
    if (awards.empty()) throw SlotConfigError("FreespinCount is empty, but chains of steps award free spins");
    // The entry is chosen by the number of steps, and longer chains use the last one. With {0, 0,
    // 5, 10}, three steps give 5 and nine give 10. A negative entry counts as none.
    return std::max(0, awards[std::min<size_t>(steps, awards.size()) - 1]);
}

void SpinController::DebugSpin(std::span<const SpinStepModel> steps) {
    using Engine::ToJson;
    int64_t total = 0;
    for (int index = 0; const SpinStepModel& step : steps) {
        // The placeholders are numbered and not in the order of the arguments, so a new argument
        // belongs at the end, or the numbers must change with it.
        Core::AppLogger::LogError(
            "{0} {1}{2}\nwin: {3} + {10} = {11}\nwinLineCount: {4}\n{5}\nLockedIcons: {6}\nIconMap: {7}\n{8}\n{9}",
            index++, "Reels: ", ToJson(step.Reels).dump(), step.Payout, step.Paylines.size(),
            ToJson(step.Paylines).dump(), ToJson(step.LockedIcons).dump(), ToJson(step.IconMap).dump(),
            step.WinMatrix.ToString(), step.Rewards.ToString(), step.Rewards.TotalPayout(), step.GetTotalPayout());
        total += step.GetTotalPayout();
    }
    if (steps.size() > 1) Core::AppLogger::LogError("Total Payout: {}", total);
}

}  // namespace SlotsEngine
