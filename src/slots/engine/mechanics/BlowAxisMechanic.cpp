/*
 * Adds a stored points meter to the cascade. Each blow raises the points and mixes the current bet
 * into the meter's bet. A full meter keeps the spin from counting as finished; the line
 * presentation then grants the free spins, and the final step takes the points off and slides the
 * bar away. `hasAwarded_` links those two calls, so they must come in that order.
 */
#include "slots/engine/mechanics/BlowAxisMechanic.h"

#include <cmath>

#include "core/events/AppEvents.h"
#include "engine/motion/Tween.h"
#include "engine/text/Text.h"
#include "lobby/effects/ProgressbarComponent.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/spin/FeatureRules.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {
namespace {

constexpr float kSlideSeconds = 1;

FreespinModel& Meter() {
    return SlotMainData::Instance()->FreespinModel();
}

/// Each bet is weighted by the other's share of the points. Stored meters rely on that, and on single precision.
int64_t MixBets(int64_t oldBet, int oldPoints, int64_t newBet, int newPoints) {
    // An empty meter takes the new bet as it is. Otherwise, 30 points at a bet of 100 and 10 new
    // ones at 200 give a share of 0.75, and so 0.25 * 100 + 0.75 * 200 = 175.
    if (oldPoints <= 0) return newBet;
    const float share = static_cast<float>(oldPoints) / static_cast<float>(oldPoints + newPoints);
    return std::llrint((1 - share) * static_cast<float>(oldBet) + share * static_cast<float>(newBet));
}

Engine::Tween Slide(SceneObject& bar, float toX) {
    return Engine::Tween::LocalMoveX(&bar, toX, kSlideSeconds).SetEase(Engine::Ease::InOutBack);
}

}  // namespace

void BlowAxisMechanic::Init() {
    progressBar_ = Engine::FindInScene<View::ProgressbarComponent>();
    if (progressBar_) {
        // The resting place is noted before any slide, since both slides aim at positions worked
        // out from it.
        progressBarX_ = progressBar_->Object().LocalPosition().x;
        UpdateProgress();
        // Registered only when there is a bar, so `OnFreespinsEnd` can use it unchecked.
        Core::Events().AddListener(Core::AppEvents::FreespinsFinished, Bind(this, &BlowAxisMechanic::OnFreespinsEnd));
    } else {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "Progress bar not set.");
    }
    BaseBlowMechanic::Init();
}

BlowAxisMechanic::Cells BlowAxisMechanic::GetBlowIcons(const SpinStepModel& step) const {
    Cells cells;
    if (!step.LockedIcons) return cells;
    step.LockedIcons->ForEachCell([&](SlotIconPosition cell, int stays) {
        // A cell marked 0 does not stay for the next step, so it is one of those to blow.
        if (stays == 0) cells.push_back(cell);
    });
    return cells;
}

void BlowAxisMechanic::OnBlown(const Cells& cells) {
    if (!progressBar_) return;
    FreespinModel& meter = Meter();
    // A negative stored count is treated as an empty meter.
    const int held = std::max(meter.CollectProgress(), 0);
    const int gained = static_cast<int>(cells.size());
    meter.SetCollectProgressBet(
        MixBets(meter.CollectProgressBet(), held, SlotMainData::Instance()->TotalBet(), gained));
    meter.SetCollectProgress(held + gained);
    UpdateProgress();
}

bool BlowAxisMechanic::IsMeterFull() const {
    // Without a bar the meter is never full, so a stored count cannot hold up the end of a spin.
    return progressBar_ && Meter().CollectProgress() >= kCollectMeterPoints;
}

void BlowAxisMechanic::LinesRepresentAnimation() {
    SlotMainData& data = *SlotMainData::Instance();
    // An empty list of counts means no award, and then `FinalStep` leaves the points alone.
    hasAwarded_ = IsMeterFull() && !data.SlotModel->FreespinsCount.empty();
    if (hasAwarded_) {
        const int award = data.SlotModel->FreespinsCount.front();
        // During free spins the award is added to those remaining; otherwise it goes into the spin
        // result's game state.
        if (Meter().IsFreespins) {
            Meter().SetFreespins(AddFreespins(Meter().Freespins(), award));
        } else {
            data.SpinResult.GameState.Freespins = award;
        }
    }
    BaseInstance->LinesRepresentAnimation();
}

// The points go before the award's first synchronisation, so the server never holds one without the other.
void BlowAxisMechanic::FinalStep() {
    // The flag is cleared as it is read, so another call cannot take the points twice. It is set
    // only with a bar present, so the bar needs no check here.
    if (std::exchange(hasAwarded_, false)) {
        // Points above the full mark carry over: three too many leave 3, with their bet. Only an
        // exactly emptied meter loses its bet.
        Meter().SetCollectProgress(Meter().CollectProgress() - kCollectMeterPoints);
        if (Meter().CollectProgress() == 0) Meter().SetCollectProgressBet(0);
        Slide(progressBar_->Object(), progressBarX_ + HideProgressbarDistance)
            .OnComplete(Bind(this, &BlowAxisMechanic::UpdateProgress));
    }
    BaseInstance->FinalStep();
}

void BlowAxisMechanic::OnFreespinsEnd() {
    // The target is absolute, so a bar that was never moved away simply stays in place.
    Slide(progressBar_->Object(), progressBarX_);
}

void BlowAxisMechanic::UpdateProgress() {
    View::ProgressbarComponent& bar = *progressBar_;
    const int points = Meter().CollectProgress();
    if (bar.ProgreesTextField) {
        bar.ProgreesTextField->SetText(
            Core::StringUtils::ToSmartNumber(static_cast<double>(Meter().CollectProgressBet()), 0));
    }
    for (const Ref<Engine::Text>& label : {bar.ProgreesPointsField, bar.ProgreesPointsFieldObFull}) {
        if (label) label->SetText(fmt::format("{}/{}", points, kCollectMeterPoints));
    }
    bar.SetProgress(points);
}

}  // namespace SlotsEngine
