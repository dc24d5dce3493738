/*
 * Connects the console's widgets to the slot in both directions. Presses, releases and the Space
 * key become events and bet changes, while the application's win and bet events come back as text
 * in the fields. `Init` adds the listeners before it shows the first amounts, and the console's
 * own events are passed on to the call lists that drive the scene's animations. Widgets other than
 * the spin button are tested before use, since a scene may lack them.
 */
#include "slots/view/hud/SlotUIController.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Pointer.h"
#include "features/missions/MissionsManager.h"
#include "features/missions/view/MissionView.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/hud/AutospinController.h"
#include "slots/view/paytable/BasePaytablePopup.h"
#include "slots/view/sound/SlotSounds.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {
namespace {

using Core::AppEvents;
using Core::StringUtils::NumberOrBlank;
using Engine::Button;

// The callback keeps the pointer and not the text, so `soundId` must outlive the button's
// listeners, as a constant does.
void SoundOnPress(const Ref<Button>& button, const char* soundId) {
    if (button) button->OnDown.Add(Unowned([soundId] { Core::Sound().PlaySfx(soundId); }));
}

/// The bet is read again when a bonus game or free spins begin, so it stays as it is until the slot is at rest.
bool CanChangeBet() {
    const SlotMain& slot = *SlotMain::Instance();
    // Autospin is tested apart from the state, because it passes through IDLE too on its way to
    // the next spin.
    return slot.StateMachine->IsState(SlotStates::IDLE) && !slot.SlotComponents->IsAutospinOn() &&
           !SlotMainData::Instance()->FreespinModel().IsFreespins;
}

/// By a popup, the shop or the loader. Space must not spend coins behind them.
bool IsCovered(const Button& button, const SceneObject& hud) {
    const auto nearest = Engine::Service<Engine::Pointer>().WidgetAt(button.Object().Position());
    // Widgets inside `hud` do not count as cover, so a console button that lies over the spin
    // button does not block Space.
    return nearest && nearest != &button && !nearest->Object().IsInside(hud);
}

}  // namespace

void SlotUIController::Init() {
    currentWin_ = 0;
    // Puts the scene's win animations in their cleared state, before a win still owed starts them
    // again below.
    Events.OnWinAnimationEndsEvent.Invoke();
    Core::Events().AddListener(AppEvents::WinChanged, Bind(this, &SlotUIController::SetWin));
    Core::Events().AddListener(AppEvents::BetChanged, Bind(this, [this](int64_t) { ShowTotalBet(); }));

    WireButtons();
    WireSceneEvents();
    ShowTotalBet();
    // Back from a bonus game, the win of the spin that started it is about to be paid.
    if (const int64_t owed = SlotMainData::Instance()->UnpaidWin()) SetWin(owed);
    if (const auto mission = Core::Game().MissionsManager->Model(); mission && MissionView) MissionView->Init(mission);
}

void SlotUIController::WireButtons() {
    // Listens to the release and not to the click, so that the release forced when autospin hides
    // the button also asks for a spin.
    SpinButton->OnRelease.Add(Bind(this, [this] { OnSpinButton.Raise(); }));
    SoundOnPress(StopAutoSpinButton, SlotSoundIds::SpinBtnSound);
    SoundOnPress(FSButton, SlotSoundIds::SpinBtnSound);
    if (FSButton) FSButton->Object().SetActive(false);

    SoundOnPress(BetUpButton, SlotSoundIds::BtnSound);
    SoundOnPress(BetDownButton, SlotSoundIds::BtnSound);
    if (BetUpButton) BetUpButton->OnClick.Add(Bind(this, [this] { StepBet(+1, OnBetIncrease); }));
    if (BetDownButton) BetDownButton->OnClick.Add(Bind(this, [this] { StepBet(-1, OnBetDecrease); }));

    // Without a template the button gets neither its sound nor its click.
    if (!PaytableButton || !PaytableTemplate) return;
    SoundOnPress(PaytableButton, SlotSoundIds::BtnSound);
    PaytableButton->OnClick.Add(Bind(this, &SlotUIController::ShowPaytable));
}

void SlotUIController::WireSceneEvents() {
    // `calls` is captured by reference, so it must be a member of `Events` and not a temporary.
    const auto forward = [this](Event<>& event, const Engine::CallList& calls) {
        event.Add(Bind(this, [&calls] { calls.Invoke(); }));
    };
    forward(SpinButton->OnDown, Events.OnSpinButtonDownEvent);
    forward(OnSpinButton, Events.OnSpinButtonUpEvent);
    forward(OnBetIncrease, Events.OnBetIncreaseEvent);
    forward(OnBetDecrease, Events.OnBetDecreaseEvent);
    // The controller must be among the components by now, or autospin's two lists are never
    // invoked.
    if (const Ref<AutospinController> autospin = SlotMain::Instance()->SlotComponents->AutospinController) {
        forward(autospin->OnAutoSpinStarts, Events.OnAutoSpinEvent);
        forward(autospin->OnAutoSpinEnds, Events.OnAutoSpinEndsEvent);
    }
}

void SlotUIController::OnUpdate() {
    if (!Engine::Service<Engine::Input>().KeyWentDown(Engine::Key::Space)) return;
    // One key press clicks at most one button. During autospin the spin button is hidden, so Space
    // falls through to the stop button.
    for (const Ref<Button>& button : {SpinButton, StopAutoSpinButton}) {
        if (button && button->IsRunning() && !IsCovered(*button, Object())) return button->SimulateClick();
    }
}

void SlotUIController::StepBet(int step, const Event<>& stepped) {
    // A refused step raises no event, so the scene does not animate a bet that cannot change.
    if (!CanChangeBet()) return;
    SlotMainData& data = *SlotMainData::Instance();
    data.SetBetId(data.BetId() + step);
    stepped.Raise();
}

void SlotUIController::ShowTotalBet() {
    SetBet(SlotMainData::Instance()->TotalBet());
}

void SlotUIController::SetBet(int64_t bet) {
    if (BetField) BetField->SetText(NumberOrBlank(bet));
}

void SlotUIController::SetWin(int64_t win) {
    Events.OnWinAnimationEvent.Invoke();
    // An unfinished count is stopped before another begins, so that two never drive the amount at
    // once. If it is stopped at 300 and the new win is 500, the field goes on from 300.
    winFieldAnimation_.Kill();
    if (win != 0 && WinAnimationPlayTime > 0) {
        winFieldAnimation_ = Engine::Tween::Value(this, currentWin_, win, WinAnimationPlayTime)
                                 .OnUpdate(Bind(this, &SlotUIController::ShowWin));
        return;
    }
    // Reached for 0, and for any win when the play time is not positive.
    currentWin_ = win;
    ShowWin();
    // For 0 both lists are invoked, this one last, so the scene ends in its cleared state.
    if (win == 0) Events.OnWinAnimationEndsEvent.Invoke();
}

void SlotUIController::ShowWin() {
    for (const Ref<Engine::Text>& field : {WinField, FSWinField}) {
        if (field) field->SetText(NumberOrBlank(currentWin_));
    }
}

void SlotUIController::ShowPaytable() {
    Core::PopupManager::AddPopup(PaytableTemplate);
}

void ShowButtonFace(Button& button, bool isLit) {
    const SceneObject& object = button.Object();
    // A button with a single child just hides it when dark, and one without children stays as it
    // is.
    if (object.ChildCount() > 0) object.Child(0).SetActive(isLit);
    if (object.ChildCount() > 1) object.Child(1).SetActive(!isLit);
}

}  // namespace SlotsEngine
