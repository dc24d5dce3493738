#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/reflect/CallList.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/engine/spin/SeedGenerator.h"
#include "slots/view/bonus/BonusGameSounds.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SlotsEngine {

struct BonusGameModel;
class SlotConfigError;

/// The frame of a Blue-or-Red bonus game. The whole game is drawn and its win credited when the scene starts; the
/// player's presses then play it out cycle by cycle, and decide only which colour shows each result.
///
/// A game animates to the sector given to `StartBGMechanic`, then calls `OnEndBonusGameMechanic`. It may replace
/// `EndBonusGame` to show a final panel, and calls this class's when that is done.
class BaseBonusGameController : public Engine::Component {
public:
    enum class BGcase { Blue, Red };

    /// For the scene's own animations.
    struct LocalEvents {
        Engine::CallList OnInit;
        Engine::CallList OnStartMechanic;
        Engine::CallList Idle;  ///< At the start, and `Delay` after a won cycle.
        Engine::CallList OnWin;
        Engine::CallList OnLoss;
        Engine::CallList OnFinal;  ///< `Delay` after the lost cycle.

        BOOST_DESCRIBE_CLASS(LocalEvents, (), (OnInit, OnStartMechanic, Idle, OnWin, OnLoss, OnFinal), (), ())
    };

    /// The total bet of the spin that won the game.
    virtual int64_t GetBonusGameValidBet() const;
    /// The win as far as it has been played out.
    virtual int64_t GetTotalWin() const { return GetBonusGameValidBet() * CurrentMult; }

    Ref<Engine::Button> RedBTN;
    Ref<Engine::Button> BlueBTN;
    Ref<Engine::Text> WinField;
    Ref<Engine::Text> MultField;
    Ref<Engine::Text> WinFinalField;
    Ref<Engine::Text> MultFinalField;
    Ref<Engine::Text> BetFinalField;
    float Delay = 2;  // seconds
    LocalEvents BGEvents;
    float MusicVolume = 1;
    BonusGameSounds Sounds;

protected:
    /// For each multiplier its sectors, in pairs of Blue and Red.
    using SectorMap = std::map<int, std::vector<int>>;

    void OnStart() override;
    void OnDestroy() override;

    virtual void Init();
    /// Fills `Cycles` and the stored bonus data. Throws `SlotConfigError` for a table that cannot be played.
    virtual void PreCalculateWin();
    /// `PreCalculateWin`, then the credit. A bad table is logged, pays nothing, leaves the game and gives false.
    bool DrawAndCreditWin();
    /// For a game that cannot be played: it comes off the record unpaid, the fault is logged, and the game is left.
    void EndUnpaid(const SlotConfigError& error);
    virtual SectorMap FillMultFields(std::span<const int> multsArray) const;

    virtual void ClickedBGButton(BGcase bgCase);
    virtual void StartBGMechanic(int sector);
    virtual void OnEndBonusGameMechanic();
    /// The two halves of that, around its texts: the scene's hooks, then the next cycle or the end.
    void AnnounceCycle();
    void AdvanceCycle();
    /// Goes back to the slot, once however often it is called.
    virtual void EndBonusGame();

    void ClickSoundBlue();
    void ClickSoundRed();

    static BonusGameModel& BonusGameStatus();
    static const BaseBonusBalance& BonusGameBalance();
    /// Passes over a field that the scene does not have.
    static void Show(const Ref<Engine::Text>& field, const std::string& text);

    /// The "BG" streams; there from `Init` on.
    std::optional<SlotsEngine::SeedGenerator> SeedGenerator;
    std::vector<BonusCycle> Cycles;
    size_t Cycle = 0;
    /// The sum of the multipliers played out; 1 before the first.
    int CurrentMult = 1;
    SectorMap MultSectors;
    /// Presses are ignored: a cycle is being shown, or the game is over.
    bool IsBGPlaying = false;

private:
    bool isLeaving_ = false;

    BOOST_DESCRIBE_CLASS(BaseBonusGameController, (Engine::Component),
                         (RedBTN, BlueBTN, WinField, MultField, WinFinalField, MultFinalField, BetFinalField, Delay,
                          BGEvents, MusicVolume, Sounds),
                         (), ())
};

}  // namespace SlotsEngine
