/*
 * Moves through the win phases as the slot's state machine enters them, and answers each with a
 * trigger. OnAllLinesAnimate copies the step's paylines, and the later phases work from that copy.
 * The all-lines phase ends by a delayed call, while the line cycles are driven from OnUpdate by
 * the game clock. GenerateLines has to run before a line is shown or hidden, because SetLine looks
 * up its markers by reel and row.
 */
#include "slots/view/wins/BaseLinesAnimator.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Clock.h"
#include "engine/reflect/Instantiate.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/icons/IReelIcon.h"
#include "slots/view/reels/BaseReel.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/sound/SlotSounds.h"

namespace SlotsEngine {
namespace {

using enum SlotStateTrigger;

constexpr float kCellDepth = -1;  // in front of the icons

void Fire(SlotStateTrigger trigger) {
    SlotMain::Instance()->StateMachine->Fire(trigger);
}

}  // namespace

void BaseLinesAnimator::GenerateLines() {
    const Ref<SlotReelGroup> group = SlotMain::Instance()->ReelGroup;
    const Ref<SceneObject> holder = SceneObject::Create("Paylines", &group->Object());

    paylines_.clear();
    for (const Ref<BaseReel>& reel : group->Reels) {
        // A marker's origin is its lower left corner, hence the step down by one icon height.
        const Engine::Vec3 origin = reel->Object().Position() + Engine::Vec3(0, -reel->IconHeight, kCellDepth);
        auto& cells = paylines_.emplace_back();
        for (int row = 0; row < reel->IconCount; ++row) {
            const Ref<SceneObject> cell = Engine::Instantiate(PaylineCell, holder);
            cell->SetPosition(origin + reel->GetIconDefaultPosition(row, false));
            cell->SetActive(false);
            cells.push_back(cell);
        }
    }
}

void BaseLinesAnimator::OnStart() {
    FollowSlot();
}

// A scene that is up before its slot's data has come starts before the slot is there, and follows it once it is.
void BaseLinesAnimator::FollowSlot() {
    // Returning with followsSlot_ still false makes OnUpdate try again on the next frame. Once
    // set, the flag keeps the handlers from being subscribed twice.
    if (!SlotMain::Active() || !SlotMain::Instance()->StateMachine) return;
    followsSlot_ = true;
    SlotStateMachine& machine = *SlotMain::Instance()->StateMachine;
    machine.Subscribe(SlotStates::ALL_LINES_ANIMATION, Bind(this, &BaseLinesAnimator::OnAllLinesAnimate));
    machine.Subscribe(SlotStates::ONE_LINE_ANIMATION, Bind(this, &BaseLinesAnimator::OnOneLinesAnimate));
    machine.Subscribe(SlotStates::AFTER_WIN_ANIMATION, Bind(this, &BaseLinesAnimator::OnHideLines));
    machine.Subscribe(SlotStates::LINES_REPRESENT_ANIMATION, Bind(this, &BaseLinesAnimator::OnLinesRepresentAnimation));
    machine.Subscribe(SlotStates::FINAL_STEP, Bind(this, &BaseLinesAnimator::OnFinalStep));
}

void BaseLinesAnimator::OnUpdate() {
    if (!followsSlot_) FollowSlot();
    if (cycle_ != Cycle::None && Engine::Clock::GameTime() - lastLineAnimated_ >= LineAnimationTime) ShowNextOneLine();
}

void BaseLinesAnimator::OnAllLinesAnimate() {
    cycle_ = Cycle::None;
    SkipOneLinesAnimation = false;
    const SpinStepModel* const step = SlotMainData::Instance()->SpinResult.GetCurrentStep();
    // SetAllLines reaches only the lines in this list, so those on show have to be hidden before
    // it is replaced.
    lines_ = step ? step->Paylines : std::vector<SlotPayline>();

    // The exchange stands first so that the skip is used up even when there are too few lines to
    // show. A single line is left to the one-line phase.
    if (std::exchange(SkipAllLinesAnimation, false) || lines_.size() <= 1) return Fire(SKIP_LINES_ANIMATION);

    Core::Sound().PlaySfx(SlotSoundIds::WinLine);
    SetAllLines(true, AnimateIcon);
    Core::Timers().DelayedCall(AllLinesAnimationTime, Bind(this, &BaseLinesAnimator::AfterAllLinesAnimated));
}

void BaseLinesAnimator::AfterAllLinesAnimated() {
    cycle_ = Cycle::None;
    // Only the markers go; the icons play on into the one-line phase.
    SetAllLines(false, false);
    Fire(ALL_LINES_ANIMATED);
}

void BaseLinesAnimator::OnOneLinesAnimate() {
    // If the phase was cut short, the call is still pending and would fire ALL_LINES_ANIMATED in
    // the middle of this one.
    Core::Timers().RemoveDelayedCallsTo(Bind(this, &BaseLinesAnimator::AfterAllLinesAnimated));
    SetAllLines(false, false);  // they are still up if the player cut that phase short
    cycle_ = Cycle::None;
    if (SkipOneLinesAnimation) return Fire(SKIP_LINES_ANIMATION);
    if (lines_.empty()) return Fire(LINES_ANIMATED);

    // A single line has had no all-lines phase, and so no sound yet.
    if (lines_.size() == 1) Core::Sound().PlaySfx(SlotSoundIds::WinLine);
    StartCycle(Cycle::OneLine);
}

void BaseLinesAnimator::OnHideLines() {
    cycle_ = Cycle::None;
    SkipAllLinesAnimation = false;
    SetAllLines(false, AnimateIcon);
}

void BaseLinesAnimator::OnLinesRepresentAnimation() {
    cycle_ = Cycle::None;
    if (SkipOneLinesAnimation) return Fire(SKIP_ACTIONS);
    if (lines_.empty()) return Fire(ALL_ACTIONS_PROCESSED);
    StartCycle(Cycle::Represent);
}

void BaseLinesAnimator::OnFinalStep() {
    SkipOneLinesAnimation = false;
    // The qualified call goes past any override of OnHideLines in a subclass.
    BaseLinesAnimator::OnHideLines();
}

void BaseLinesAnimator::StartCycle(Cycle cycle) {
    cycle_ = cycle;
    currentLine_ = 0;
}

void BaseLinesAnimator::ShowNextOneLine() {
    if (SkipOneLinesAnimation) {
        OnHideLines();
        return Fire(SKIP_ACTIONS);
    }

    // The call that ends the one-line phase sets this time too, so a Represent cycle that starts
    // right after it waits a full LineAnimationTime before its first line.
    lastLineAnimated_ = Engine::Clock::GameTime();
    // The icons of a line that has had its turn play on, until the phase ends.
    if (currentLine_ > 0) HideLine(lines_.at(currentLine_ - 1), false);
    if (currentLine_ == lines_.size()) {
        if (cycle_ != Cycle::Represent) {
            OnHideLines();
            return Fire(LINES_ANIMATED);
        }
        currentLine_ = 0;
    }
    // Shown only after the previous line is hidden, since two lines may share a cell and hiding
    // would switch off the marker just shown.
    ShowLine(lines_.at(currentLine_++), AnimateIcon);
}

void BaseLinesAnimator::SetAllLines(bool isActive, bool animateIcon) {
    for (const SlotPayline& line : lines_) isActive ? ShowLine(line, animateIcon) : HideLine(line, animateIcon);
}

void BaseLinesAnimator::ShowLine(const SlotPayline& payline, bool animateIcon) {
    SetLine(payline, true, animateIcon);
}

void BaseLinesAnimator::HideLine(const SlotPayline& payline, bool animateIcon) {
    SetLine(payline, false, animateIcon);
}

void BaseLinesAnimator::SetLine(const SlotPayline& payline, bool isActive, bool animateIcon) {
    const Ref<SlotReelGroup> group = SlotMain::Instance()->ReelGroup;
    // Only the first IconsCount reels of the line are marked: a count of 3 with rows 1, 0, 1, 2, 2
    // gives the cells (0, 1), (1, 0) and (2, 1).
    for (int reel = 0; reel < payline.IconsCount; ++reel) {
        const int row = payline.Line.at(reel);
        paylines_.at(reel).at(row)->SetActive(isActive);

        const auto icon = animateIcon ? group->GetIconAtIndex(reel, row) : nullptr;
        if (!icon) continue;
        if (isActive) {
            icon->Animate(AnimationTypes::Payline, true);
        } else {
            icon->StopAnimation(AnimationTypes::Payline);
        }
    }
}

}  // namespace SlotsEngine
