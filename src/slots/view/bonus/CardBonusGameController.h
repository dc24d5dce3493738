#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/animation/SkeletalAnimation.h"
#include "slots/view/bonus/BaseBonusGameController.h"

namespace SlotsEngine {

/// Higher or lower on a ladder of wins. Blue says the next card is not lower, Red that it is; each won guess moves the
/// cursor one step up the ladder, and the first lost one ends the game. How many guesses are won is drawn and paid at
/// the start, and each press only draws a card on the side that shows its cycle's result.
///
/// The scene's ladder has `L` steps: `WinFields` and `WinValues` both of that length, and no shorter than the bonus
/// table's `Mult`; `CardsArray` holds the faces 0 to `L` - 2. A scene that does not fit pays nothing and leaves.
class CardBonusGameController final : public BaseBonusGameController {
public:
    /// The card shown.
    int CurrentCard() const { return CurrentCardID; }
    /// The name of a card's clip by a format such as `CardNameFormat`, or the plain number where the format does not
    /// fit.
    static std::string CardClipName(const std::string& format, int card);

    std::vector<Ref<Engine::Text>> WinFields;
    /// The scene fixes its length; the start fills its first entries, one for each step of the ladder.
    std::vector<int64_t> WinValues;
    /// The object of each face; a face comes on with the clip after the one that shows it.
    std::vector<Ref<SceneObject>> CardsArray;
    /// The name of a face's clip, with the card as argument 0.
    std::string CardNameFormat = "{0}";

    // At the end `SlotObject` leaves by `MoveFinalPoup.x`, `Panel` the other way, and then `FinalPanel` comes in by
    // `MoveFinalPoup.y`.
    Ref<SceneObject> SlotObject;
    Ref<SceneObject> Panel;
    Ref<SceneObject> FinalPanel;
    Engine::Vec2 MoveFinalPoup{0};
    /// Moves by `MoveBy` at each won guess.
    Ref<SceneObject> Cursor;
    Engine::Vec3 MoveBy{0};
    /// The game leaves by itself `Delay` and this many seconds after its end.
    float Delta = 0;
    bool Snapping = false;
    float Duration = 0;  // seconds of each of these moves

    Ref<Core::SkeletalAnimation> CardAnimComponent;
    /// Shown until the first press.
    Ref<SceneObject> TutorialDecor;

private:
    void OnStart() override;
    void Init() override;
    void PreCalculateWin() override;
    void ClickedBGButton(BGcase bgCase) override;
    void StartBGMechanic(int sector) override;
    void OnEndBonusGameMechanic() override;
    void EndBonusGame() override;

    /// Throws `SlotConfigError` for a scene whose ladder or faces the bonus table does not fit.
    void CheckScene() const;
    int Cards() const { return static_cast<int>(WinValues.size()); }
    void PlayCard() const;
    void ShowButtons() const;
    void ClickSound();
    void MoveCursor();
    void OnFinalPanelMove();
    void OnClickableLayerClicked();

    bool IsFirstStep = false;
    int CurrentCardID = 1;
    int PrevCardID = 1;

    BOOST_DESCRIBE_CLASS(CardBonusGameController, (BaseBonusGameController),
                         (WinFields, WinValues, CardsArray, CardNameFormat, SlotObject, Panel, FinalPanel,
                          MoveFinalPoup, Cursor, MoveBy, Delta, Snapping, Duration, CardAnimComponent, TutorialDecor),
                         (), ())
};

}  // namespace SlotsEngine
