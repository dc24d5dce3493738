#pragma once

#include "slots/view/bonus/BaseBonusGameController.h"

namespace SlotsEngine {

class IntriguedWheelRotator;

/// The Blue-or-Red game on a wheel, whose sectors follow the order of the bonus table's `Mult`.
class WheelBonusGameController final : public BaseBonusGameController {
public:
    Ref<IntriguedWheelRotator> WheelRotator;
    /// Only a note for whoever draws the wheel: a spin goes by the rotator's own count.
    int SectorsCount = 4;
    /// Shown until the first press.
    Ref<SceneObject> TutorialDecor;

    // A press lights its colour's lamp, and turns its tail by `EndRoatatePosition` degrees.
    Ref<SceneObject> RedLamp;
    Ref<SceneObject> BlueLamp;
    Ref<SceneObject> RedTail;
    Ref<SceneObject> BlueTail;
    Engine::Vec3 EndRoatatePosition{0};

    // At the end `SlotObject` leaves by `MoveBy`, and `FinalPanel` comes in the opposite way.
    Ref<SceneObject> SlotObject;
    Ref<SceneObject> FinalPanel;
    Engine::Vec3 MoveBy{0};
    bool Snapping = false;
    /// A tap on it leaves the game, with the whole win.
    Ref<Engine::Button> ClickableLayer;
    /// The game leaves by itself `Delay` and this many seconds after its end.
    float Delta = 0;

    float Duration = 0;  // seconds of each of these moves

private:
    void OnStart() override;
    void ClickedBGButton(BGcase bgCase) override;
    void StartBGMechanic(int sector) override;
    void EndBonusGame() override;

    void InitBG();
    void TurnONTail();
    void OnClickableLayerClicked();

    BOOST_DESCRIBE_CLASS(WheelBonusGameController, (BaseBonusGameController),
                         (WheelRotator, SectorsCount, TutorialDecor, RedLamp, BlueLamp, RedTail, BlueTail,
                          EndRoatatePosition, SlotObject, FinalPanel, MoveBy, Snapping, ClickableLayer, Delta,
                          Duration),
                         (), ())
};

}  // namespace SlotsEngine
