/*
 * Plays the bonus game with cards and a ladder of wins in place of a wheel. The start checks the
 * scene, draws the opening card, fills the ladder and credits the win. Each press then draws a
 * card to go with the result already held in `Cycles`, and a timer, not an animation's end, closes
 * the cycle. The last cycle brings up the final panel, and the scene is left by a timer or by
 * `OnClickableLayerClicked`, whichever comes first.
 */
#include "slots/view/bonus/CardBonusGameController.h"

#include <optional>

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/motion/Sequence.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/data/BonusGameModel.h"
#include "slots/engine/data/SlotConfigError.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {
namespace {

using Core::Sound;
using Core::StringUtils::NumberOrBlank;
using Engine::Ease;
using Engine::Tween;

/// Nothing for a format that does not take one number.
std::optional<std::string> FormatCard(const std::string& format, int card) {
    try {
        return fmt::format(fmt::runtime(format), card);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

}  // namespace

// A format of "card_{}" turns 7 into "card_7"; one that does not fit gives plain "7", without a
// message.
std::string CardBonusGameController::CardClipName(const std::string& format, int card) {
    return FormatCard(format, card).value_or(std::to_string(card));
}

// The start

void CardBonusGameController::OnStart() {
    Sounds.LoadSounds();
    // Checked before anything is drawn, because the code below indexes the ladder and uses the
    // buttons without looking.
    try {
        CheckScene();
    } catch (const SlotConfigError& error) {
        // Like a table that cannot be played, a scene that cannot show it ends the game unpaid.
        return EndUnpaid(error);
    }
    // Tried once with card 0, so a bad format is logged a single time and not for every card.
    if (!FormatCard(CardNameFormat, 0)) {
        Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal,
                                    "The card clips' name format '{}' does not fit; the cards' numbers are used",
                                    CardNameFormat);
    }

    Init();
    const std::vector<int>& ladder = BonusGameBalance().Mult;
    for (size_t step = 0; step < ladder.size(); ++step) {
        // With a bet of 200, a step of multiplier 3 shows 600. `CheckScene` has made sure that
        // both arrays reach as far as the table.
        WinValues[step] = ladder[step] * GetBonusGameValidBet();
        Show(WinFields[step], Core::StringUtils::ToSmartNumber(static_cast<double>(WinValues[step]), 2, 1000));
    }
    if (!DrawAndCreditWin()) return;
    Sound().PlaySfx("BG_MechanicStop");

    for (const Ref<Engine::Button>& button : {BlueBTN, RedBTN}) {
        button->OnDown.Add(Bind(this, &CardBonusGameController::ClickSound));
    }
    BlueBTN->OnClick.Add(Bind(this, [this] { ClickedBGButton(BGcase::Blue); }));
    RedBTN->OnClick.Add(Bind(this, [this] { ClickedBGButton(BGcase::Red); }));
    ShowButtons();
    Show(WinField, "Win: " + NumberOrBlank(GetTotalWin()));
    Show(MultField, "x" + NumberOrBlank(CurrentMult));
}

void CardBonusGameController::CheckScene() const {
    const size_t steps = BonusGameBalance().Mult.size();
    // Fields and values must match in number, and there must be at least 3 even for a shorter
    // table.
    if (WinFields.size() != WinValues.size() || WinValues.size() < std::max<size_t>(steps, 3)) {
        throw SlotConfigError("The card game's ladder has {} fields and {} values for a table of {} steps",
                              WinFields.size(), WinValues.size(), steps);
    }
    // One face fewer than the ladder has values is still accepted: 5 values need at least 4 faces.
    if (CardsArray.size() + 1 < WinValues.size()) {
        throw SlotConfigError("The card game has {} faces for a ladder of {} steps", CardsArray.size(),
                              WinValues.size());
    }
    if (!BlueBTN || !RedBTN) throw SlotConfigError("The card game lacks its Blue or its Red button");
}

// The base comes first, as it makes the generator that the opening card is drawn from. `PlayCard`
// then needs `CurrentCardID` to be set.
void CardBonusGameController::Init() {
    BaseBonusGameController::Init();
    CurrentCardID = DrawOpeningCard(*SeedGenerator, GetBonusGameValidBet(), Cards());
    PlayCard();
    IsFirstStep = true;
    for (const int card : {1, CurrentCardID}) {
        if (const auto& face = CardsArray.at(card)) face->SetActive(true);
    }
}

// Also fills the final multiplier now, for the whole game, since the cycle's end in this class
// does not touch that field.
void CardBonusGameController::PreCalculateWin() {
    BonusOutcome outcome = DrawCardGame(*SeedGenerator, BonusGameBalance(), GetBonusGameValidBet());
    BonusGameStatus().UserData->FillData(outcome.WinMult, GetBonusGameValidBet());
    Show(MultFinalField, fmt::format("x{}", outcome.WinMult));
    Cycles = std::move(outcome.Cycles);
    Cycle = 0;
}

// A press

void CardBonusGameController::ClickSound() {
    Sound().PlaySfx("BG_ButtonBlue");
}

void CardBonusGameController::ClickedBGButton(BGcase bgCase) {
    if (IsBGPlaying) return;
    if (TutorialDecor) TutorialDecor->SetActive(false);

    // The older face goes dark before `PrevCardID` takes over the current card, and both steps
    // must precede the new draw, which overwrites `CurrentCardID`.
    if (const auto& face = CardsArray.at(PrevCardID)) face->SetActive(false);
    PrevCardID = CurrentCardID;
    const CardPress press{.Card = CurrentCardID,
                          .IsWon = Cycles.at(Cycle).IsWon,
                          .IsLastWon = Cycle + 2 == Cycles.size(),
                          .IsRed = bgCase == BGcase::Red};
    CurrentCardID = DrawNextCard(*SeedGenerator, GetBonusGameValidBet(), Cards(), press);
    ShowButtons();
    Sound().PlaySfx("BG_MechanicStart");
    StartBGMechanic(CurrentCardID);
}

// Hides the choice that an end card rules out. If `Cards()` is 14, card 13 leaves only Red and
// card 1 leaves only Blue.
void CardBonusGameController::ShowButtons() const {
    BlueBTN->Object().SetActive(CurrentCardID != Cards() - 1);
    RedBTN->Object().SetActive(CurrentCardID > 1);
}

// Here `sector` is the new card's number. The base call closes the buttons, and the timer at the
// end stands in for the report that a wheel would give on stopping.
void CardBonusGameController::StartBGMechanic(int sector) {
    PlayCard();
    Sound().PlaySfx("BG_MechanicStop");
    BaseBonusGameController::StartBGMechanic(sector);
    // `Cycle` has not moved on yet, so this is the result of the card being shown.
    if (Cycles.at(Cycle).IsWon) MoveCursor();
    // On the first press `PrevCardID` is the opening card, whose face `Init` has already switched
    // on.
    if (!std::exchange(IsFirstStep, false)) {
        if (const auto& face = CardsArray.at(PrevCardID)) face->SetActive(true);
    }
    Core::Timers().DelayedCall(Delay, Bind(this, &CardBonusGameController::OnEndBonusGameMechanic));
}

void CardBonusGameController::PlayCard() const {
    if (CardAnimComponent) CardAnimComponent->PlayOnce(CardClipName(CardNameFormat, CurrentCardID));
}

void CardBonusGameController::MoveCursor() {
    if (!Cursor) return;
    // The move is relative, so every won cycle takes the cursor one `MoveBy` further.
    Engine::Sequence(this).Append(
        Tween::Move(Cursor, MoveBy, Duration).SetRelative().SetSnapping(Snapping).SetEase(Ease::InBack));
}

void CardBonusGameController::OnEndBonusGameMechanic() {
    AnnounceCycle();
    Show(WinField, NumberOrBlank(GetTotalWin()));
    Show(MultField, "x" + NumberOrBlank(CurrentMult));
    // The credited win of the whole game, unlike `WinField`, which follows the play.
    Show(WinFinalField, NumberOrBlank(BonusGameStatus().UserData->CurrentWin()));
    AdvanceCycle();
}

// The end

void CardBonusGameController::EndBonusGame() {
    SeedGenerator->FlushSeedManager();
    // Counts from the same moment as the `OnFinal` hook's `Delay`, so a positive `Delta` lets that
    // hook run before the scene is left.
    Core::Timers().DelayedCall(Delay + Delta, Bind(this, &CardBonusGameController::OnClickableLayerClicked));

    if (FinalPanel) FinalPanel->SetActive(true);
    Show(BetFinalField, NumberOrBlank(GetBonusGameValidBet()));
    const auto slide = [this](const Ref<SceneObject>& object, Engine::Vec3 way, Ease ease) {
        return Tween::Move(object, way, Duration).SetRelative().SetSnapping(Snapping).SetEase(ease);
    };
    const Engine::Sequence sequence(this);
    // The slot and the panel slide apart together, by the same distance in opposite directions;
    // the final panel's move is appended after them.
    if (SlotObject) sequence.Insert(1, slide(SlotObject, {MoveFinalPoup.x, 0, 0}, Ease::InBack));
    if (Panel) sequence.Insert(1, slide(Panel, {-MoveFinalPoup.x, 0, 0}, Ease::InBack));
    if (FinalPanel) {
        // Tied to this move's own start, so the sound comes with the panel and not with the
        // sequence.
        sequence.Append(slide(FinalPanel, {0, MoveFinalPoup.y, 0}, Ease::OutBack)
                            .OnStart(Bind(this, &CardBonusGameController::OnFinalPanelMove)));
    }
}

void CardBonusGameController::OnFinalPanelMove() {
    Sound().PlaySfx("BG_FinalPopupAppear");
}

void CardBonusGameController::OnClickableLayerClicked() {
    // A click gets here ahead of the timer, which is then dropped so that it does not fire later.
    Core::Timers().RemoveDelayedCallsTo(Bind(this, &CardBonusGameController::OnClickableLayerClicked));
    // The qualified name matters: a plain call would run this class's version again, show the
    // panel anew and never leave.
    BaseBonusGameController::EndBonusGame();
}

}  // namespace SlotsEngine
