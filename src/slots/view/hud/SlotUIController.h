#pragma once

#include <cstdint>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"
#include "engine/reflect/CallList.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SlotsEngine {

class BasePaytablePopup;
class FreespinAnimator;

namespace Missions {
class MissionView;
}

/// A slot's console: it turns the buttons and the Space key into spin requests and bet changes, and shows bet and win.
/// Only `SpinButton` is required.
class SlotUIController final : public Engine::Component {
public:
    /// For the scene's own animations to follow the console.
    struct LocalEvents {
        Engine::CallList OnWinAnimationEvent;      ///< The win changes.
        Engine::CallList OnWinAnimationEndsEvent;  ///< The win is cleared.
        Engine::CallList OnBetIncreaseEvent;
        Engine::CallList OnBetDecreaseEvent;
        Engine::CallList OnSpinButtonDownEvent;
        Engine::CallList OnSpinButtonUpEvent;
        Engine::CallList OnAutoSpinEvent;
        Engine::CallList OnAutoSpinEndsEvent;

        BOOST_DESCRIBE_CLASS(LocalEvents, (),
                             (OnWinAnimationEvent, OnWinAnimationEndsEvent, OnBetIncreaseEvent, OnBetDecreaseEvent,
                              OnSpinButtonDownEvent, OnSpinButtonUpEvent, OnAutoSpinEvent, OnAutoSpinEndsEvent),
                             (), ())
    };

    /// Once, during the slot's assembly.
    void Init();

    /// `bet` is the total over all lines.
    void SetBet(int64_t bet);
    /// Counts up from the amount on show. 0 empties the fields at once.
    void SetWin(int64_t win);
    void ShowPaytable();

    /// The spin button has been released.
    Event<> OnSpinButton;
    /// Also raised at the end of the range, where the bet stays the same.
    Event<> OnBetIncrease;
    Event<> OnBetDecrease;
    LocalEvents Events;

    /// Its first two children are its lit and its dark face; so are those of `FSButton`.
    Ref<Engine::Button> SpinButton;
    Ref<Engine::Button> StopAutoSpinButton;
    float SpinButtonHoldTime = 1.5f;  // seconds until autospin

    Ref<Engine::Button> BetUpButton;
    Ref<Engine::Button> BetDownButton;
    Ref<Engine::Text> BetField;
    Ref<Engine::Text> WinField;
    float WinAnimationPlayTime = 2;  // seconds

    Ref<Engine::Button> PaytableButton;
    Ref<BasePaytablePopup> PaytableTemplate;

    Ref<Missions::MissionView> MissionView;

    // Free spins

    /// It must cover the spin button, which is active again during a series so that Space still works.
    Ref<Engine::Button> FSButton;
    /// The spins left, on the two faces of that button.
    Ref<Engine::Text> FSBtnCount;
    Ref<Engine::Text> FSBtnCountDark;
    Ref<SceneObject> FSGlow;
    Ref<FreespinAnimator> FSAnimator;
    /// On its overlays: the spins to be played, the series' win, and its multiplier.
    Ref<Engine::Text> FSCount;
    Ref<Engine::Text> FSWinField;
    Ref<SceneObject> FSMult;

    /// For each reel, what is shown while it is locked.
    std::vector<Ref<SceneObject>> ReelLocks;

private:
    void OnUpdate() override;

    void WireButtons();
    void WireSceneEvents();
    void StepBet(int step, const Event<>& stepped);
    void ShowTotalBet();
    void ShowWin();

    int64_t currentWin_ = 0;
    Engine::Tween winFieldAnimation_;

    BOOST_DESCRIBE_CLASS(SlotUIController, (Engine::Component),
                         (Events, SpinButton, StopAutoSpinButton, SpinButtonHoldTime, BetUpButton, BetDownButton,
                          BetField, WinField, WinAnimationPlayTime, PaytableButton, PaytableTemplate, MissionView,
                          FSButton, FSBtnCount, FSBtnCountDark, FSGlow, FSAnimator, FSCount, FSWinField, FSMult,
                          ReelLocks, ShowPaytable),
                         (), ())
};

/// Shows one of the two faces of the spin or the free-spin button.
void ShowButtonFace(Engine::Button& button, bool isLit);

}  // namespace SlotsEngine
