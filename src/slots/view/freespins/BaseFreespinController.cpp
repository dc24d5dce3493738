/*
 * Plays a series of free spins from award to payment, driven by the slot's state machine. At the
 * final step CheckFS stores an award and starts the announcement, OnFinalStep lets the series go
 * on, or PaySeries pays it. OnStartSpin counts each spin as it begins. The count, bet and win live
 * in the shared FreespinModel, so a broken-off series can be resumed. Each way out of the final
 * step must end in one LeaveFinalStep, directly or after an overlay.
 */
#include "slots/view/freespins/BaseFreespinController.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/engine/states/SlotStateMachine.h"
#include "slots/view/freespins/FreespinAnimator.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/icons/SoundIcons.h"

namespace SlotsEngine {
namespace {

using Core::AppEvents;
using Core::Events;

constexpr char kUnlimitedText[] = R"(<sprite name="infinitySymbol_0">)";
constexpr float kMultiplierPopSeconds = 1;

SlotMainData& Data() {
    return *SlotMainData::Instance();
}

FreespinModel& Series() {
    return Data().FreespinModel();
}

std::string CounterText() {
    return Series().Freespins() < 0 ? kUnlimitedText : std::to_string(Series().Freespins());
}

}  // namespace

void BaseFreespinController::Init() {
    BaseAutospinController::Init();
    // PaySeries dereferences the generator without a check, so Init must have run before a series
    // is paid.
    seedGenerator_.emplace(std::string(kFreespinStreams), Core::RandomGeneratorsTypes::Xorshift32);

    Components().StateMachine->Subscribe(SlotStates::STARTING, Bind(this, &BaseFreespinController::OnStartSpin));
    Components().StateMachine->Subscribe(SlotStates::FINAL_STEP, Bind(this, &BaseFreespinController::OnFinalStep));
    Events().AddListener(AppEvents::WinChanged, Bind(this, &BaseFreespinController::OnWinChange));
    if (Hud().FSButton) Hud().FSButton->OnClick.Add(Bind(this, &BaseFreespinController::OnFSButton));
    if (Hud().FSAnimator) Hud().FSAnimator->OnAnimationCompleted.Add(Bind(this, &BaseFreespinController::OnAnimated));
}

bool BaseFreespinController::HasFreespins() const {
    return Inited() && Series().IsFreespins;
}

// Wider than HasFreespins: it also counts a stored series that has not begun again and an award
// not yet taken from the result.
bool BaseFreespinController::HasSpinsToPlay() const {
    return Inited() && (Series().IsFreespins || Series().IsPending() || Data().SpinResult.GameState.Freespins != 0);
}

// The start of a series

bool BaseFreespinController::CheckFS() {
    // An award waits until the last step of the result, after any respins.
    if (!Inited() || !Data().SpinResult.IsLastStep()) return false;
    // The icons are still announcing, so the start is in hand. True tells the caller not to leave
    // the final step: DisableIconsAnimation will see to that.
    if (!animatedIcons_.IsEmpty()) return true;
    if (!StoreAward() && !Series().IsPending()) return false;

    // More spins won during a series skip this, so its bet and win carry on.
    if (!Series().IsFreespins) BeginSeries();
    if (Series().Freespins() != 0) {
        AnimateFsIcons();
    } else {
        PaySeries();  // the player left it, or a bonus game broke in, during its last spin
    }
    return true;
}

bool BaseFreespinController::StoreAward() {
    if (!Inited()) return false;
    // Taking the award out of the result makes a second call find 0, so the same spins cannot be
    // added twice.
    const int award = std::exchange(Data().SpinResult.GameState.Freespins, 0);
    if (award == 0) return false;

    Series().SetFreespins(AddFreespins(Series().Freespins(), award));
    Series().SetBetId(Data().BetId());
    return true;
}

void BaseFreespinController::BeginSeries() {
    Data().UseSeriesBet();
    Data().SetWin(0);  // forgets what was paid of the win before
    Data().SetWin(Series().CurrentWin());
    // Set after both SetWin calls. Were it already true, a WinChanged from SetWin(0) would pass
    // through OnWinChange and wipe CurrentWin before it is read.
    Series().IsFreespins = true;
    Series().IsInterrupted = false;
}

void BaseFreespinController::AnimateFsIcons() {
    const float seconds =
        animatedIcons_.Animate<IconFreespin>(Data().SlotModel->AdditionalConfig.SpecialIcons.FreespinIcons.List);
    Core::Timers().DelayedCall(seconds, Bind(this, &BaseFreespinController::DisableIconsAnimation));
}

void BaseFreespinController::DisableIconsAnimation() {
    animatedIcons_.Stop();
    Events().Broadcast(AppEvents::FreespinsStarted);
    SetFreespinsUI(true);
    // With an overlay the machine waits for OnAnimated; without one nothing else would move it on,
    // so it is done here.
    if (!PlayOverlay(FSAnimationTypes::FS_Start)) LeaveFinalStep();
}

// Its spins

void BaseFreespinController::OnIdle() {
    // OnStartSpin can end a series without EndSeries, which leaves the free spin controls up; they
    // are put away here.
    if (IsAutospinEnabled && !Series().IsFreespins) SetFreespinsUI(false);
    SpinOn();
}

void BaseFreespinController::OnLinesRepresentAnimation() {
    if (Series().IsFreespins) SpinOn();
}

// The scene takes a few frames to go. The spins left stay stored, and the next visit plays them.
void BaseFreespinController::SpinOn() {
    if (SlotMain::Active() && SlotMain::Instance()->IsLeaving()) return;
    DoSpin();
}

void BaseFreespinController::OnStartSpin() {
    // The controller has not yet moved on, so a result with steps left means a respin, which is no spin of its own.
    if (!Series().IsFreespins || !Data().SpinResult.IsLastStep()) return;
    // No spins were left when this one began, so it counts as an ordinary spin.
    if (Series().Freespins() == 0) {
        Series().IsFreespins = false;
        return;
    }
    // The count drops at the start of a spin. With 1 left it is 0 during the last spin, which is
    // how OnFinalStep knows that the series is over. An unlimited series is never counted down.
    if (Series().Freespins() != kUnlimitedFreespins) Series().SetFreespins(Series().Freespins() - 1);
    UpdateFreespinsCounter(CounterText());
}

// Copies the running win into the series, from where BeginSeries restores it on resuming.
void BaseFreespinController::OnWinChange(int64_t win) {
    if (Series().IsFreespins) Series().SetCurrentWin(win);
}

void BaseFreespinController::OnFinalStep() {
    // A spin that ends in a bonus game is left alone here; a later CheckFS picks the series up,
    // and pays it if no spins remain.
    if (!Series().IsFreespins || Data().SpinResult.EndsInBonus() || CheckFS()) return;
    Series().Freespins() != 0 ? LeaveFinalStep() : PaySeries();
}

// Its end

void BaseFreespinController::PaySeries() {
    std::optional<int> multiplier;
    if (HasFreespinMultiplier(Data().SlotModel->SlotId)) {
        multiplier = DrawFreespinMultiplier(*seedGenerator_, Data().BetId());
        // Multiplied before PayWin, so the whole sum is paid: a win of 500 drawn with 3 pays 1500.
        Data().SetWin(Data().Win() * *multiplier);
    }
    Data().PayWin();
    // Cleared after the payment, because while the series runs OnWinChange copies each change of
    // the win into it.
    Series().SetCurrentWin(0);
    // The event sends the cleared series to the server, so the coins must leave now too.
    Core::Game().User->SyncForce();
    Events().Broadcast(AppEvents::FreespinsFinished);

    // Without an end overlay the series closes now and no multiplier is shown. Otherwise the label
    // appears during the overlay, and OnAnimated closes the series.
    if (!PlayOverlay(FSAnimationTypes::FS_End)) return EndSeries();
    if (multiplier) ShowMultiplier(*multiplier);
}

void BaseFreespinController::EndSeries() {
    // Lowered before the machine moves on, or OnLinesRepresentAnimation would take the series as
    // still running and spin again.
    Series().IsFreespins = false;
    Data().SetBetId(Data().BetId());  // back into the allowed range, which a stored series may have left
    SetFreespinsUI(false);
    LeaveFinalStep();
}

void BaseFreespinController::LeaveFinalStep() {
    Components().StateMachine->Fire(SlotStateTrigger::ALL_ACTIONS_PROCESSED);
}

// What the player sees

bool BaseFreespinController::PlayOverlay(FSAnimationTypes type) {
    const Ref<FreespinAnimator> animator = Hud().FSAnimator;
    // False tells the caller that no OnAnimated will follow, so it has to go on by itself.
    if (!animator || !animator->HasAnimation(type)) return false;
    animator->Play(type, false);
    return true;
}

void BaseFreespinController::OnAnimated(FSAnimationTypes type) {
    type == FSAnimationTypes::FS_End ? EndSeries() : LeaveFinalStep();
}

void BaseFreespinController::SetFreespinsUI(bool enable) {
    IsAutospinEnabled = enable;
    SetScreenSleepMode(enable);

    SlotUIController& hud = Hud();
    UpdateFreespinsCounter(CounterText());
    if (hud.FSCount) hud.FSCount->SetText(CounterText());
    if (hud.FSButton) {
        ShowButtonFace(*hud.FSButton, enable);
        hud.FSButton->Object().SetActive(enable);
    }
    // The spin button and the free spin button take turns. The spin button is used without a
    // check, so the HUD must have it, while the free spin widgets may be absent.
    hud.SpinButton->Object().SetActive(!enable);

    // Checked last, so a missing glow is logged but the rest of the HUD has already changed.
    if (!hud.FSGlow) return Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "FSGlow object is missing");
    hud.FSGlow->SetActive(enable);
}

void BaseFreespinController::UpdateFreespinsCounter(const std::string& fsCount) {
    for (const Ref<Engine::Text>& counter : {Hud().FSBtnCount, Hud().FSBtnCountDark}) {
        if (counter) counter->SetText(fsCount);
    }
}

void BaseFreespinController::ShowMultiplier(int multiplier) {
    const Ref<SceneObject> label = Hud().FSMult;
    if (!label) return;
    // Shrunk before it is switched on, so it does not show at full size before the tween. OutBack
    // carries it a little past 1 and back.
    label->SetLocalScale(Engine::Vec3(0));
    label->SetActive(true);
    Engine::Tween::Scale(label, 1, kMultiplierPopSeconds).SetEase(Engine::Ease::OutBack);
    if (const auto text = label->FindInChildren<Engine::Text>()) text->SetText(fmt::format("x{}", multiplier));
}

}  // namespace SlotsEngine
