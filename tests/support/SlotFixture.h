#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/control/SlotMain.h"
#include "support/GameFixture.h"

namespace Testing {

using SlotsEngine::ReelMatrix;
using SlotsEngine::SlotStates;

/// A window as the player sees it, from the top row down.
ReelMatrix Rows(std::initializer_list<std::initializer_list<int>> rows);

/// Wins nothing on any machine of three rows, or of four.
ReelMatrix LosingWindow(int rows = 3);

/// The game with its lobby on screen, and the means to play a slot as a player does.
///
/// It keeps its own books. Every window that lands is read off the reels, checked against the computed one, and priced
/// from the server's data by code that the game does not share:
///
///     OpenSlot("1_Vivudar");
///     Play({Rows({{1, 1, 1, 2, 3}, ...})});  // books the bet and the win, and holds the coins against `Ledger`
class SlotFixture : public LobbyFixture {
public:
    using Json = TestServer::Json;
    using Windows = std::vector<ReelMatrix>;

    static SlotsEngine::SlotMain& Slot() { return *SlotsEngine::SlotMain::Instance(); }
    static SlotsEngine::SlotMainData& Data() { return *SlotsEngine::SlotMainData::Instance(); }
    static SlotsEngine::SlotUIController& Hud() { return *Slot().SlotComponents->SlotUI; }
    static ReelMatrix IconsOnReels();
    static std::string UserId();
    /// The total bet on the console.
    static int64_t ShownBet();
    static int64_t Coins();
    /// For every spin from now on in this visit, one window for each step. None gives the machine its own reels back.
    static void ForceReels(const Windows& windows);

protected:
    void SetUp() override;
    void StartEngine() override;

    // Coming and going

    /// Steps until the slot's scene is up and has taken its first step.
    void OpenSlot(const std::string& slotId);
    /// The same, for a slot that the game opens by itself.
    void WaitForSlot(const std::string& slotId);
    void LeaveSlot();
    /// Puts the machine "Fixture" on the server, changed by a merge patch. The template Fixture/Machine describes it.
    void AddFixtureMachine(const Json& patch = Json::object(), const std::string& slotId = "Fixture");

    // Playing

    /// Taps the spin button, and takes the bet on the console off `Ledger`.
    void TapSpin();
    /// Steps until the slot starts a spin by itself, which lands on `windows`.
    void AwaitSpin(const Windows& windows);
    /// A whole paid spin, after which the coins must equal `Ledger`. Gives its win.
    int64_t Play(const Windows& windows);

    /// Steps until the slot next enters `state`, which it may leave again in the same frame.
    [[nodiscard]] testing::AssertionResult WaitForState(SlotStates state, double seconds = 60);
    /// Steps until the slot waits for the player.
    [[nodiscard]] testing::AssertionResult WaitForRest(double seconds = 300);
    /// Since the test began.
    int TimesEntered(SlotStates state) const;

    // The books

    /// What the windows that have landed since the last call are worth.
    int64_t TakeLandedWin() { return std::exchange(landedWin_, 0); }
    /// Waits for rest and books what has landed; the coins must then equal `Ledger`. Gives the win.
    int64_t Settle();
    /// Also moves `Ledger`.
    void SetCoins(int64_t coins);
    int64_t StoredCoins() const;
    /// The server's copy of the free spins on a machine.
    Json StoredFreespins(const std::string& slotId) const;
    void PresetFreespins(const std::string& slotId, const Json& freespins);

    /// The coins that the player should have.
    int64_t Ledger = 0;

private:
    void WatchSlot();
    void BookWindow();

    Json machine_;
    std::vector<SlotStates> entered_;
    int64_t landedWin_ = 0;
};

}  // namespace Testing
