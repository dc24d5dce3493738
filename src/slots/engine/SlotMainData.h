#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SingletonObject.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/BaseSlotUserData.h"
#include "slots/engine/data/BonusGameModel.h"
#include "slots/engine/results/BaseSpinResult.h"

namespace SlotsEngine {

/// The state of the open slot, and the one way by which its wins reach the player's coins. It lasts through the slot's
/// bonus game and ends when the player goes anywhere else, or, if a bonus game is owed then, once that has been paid.
/// A won game that its scene never paid stays on the player's record, and the machine's next visit pays it.
///
/// A win that has been shown is never lost: when the player leaves, the game pauses or a relogin begins, whatever of it
/// is unpaid is credited and sent to the server, unless it belongs to a free-spin series, which stores its own.
class SlotMainData final : public Core::SingletonObject<SlotMainData> {
public:
    /// Call when the slot's scene is up. From then on it is `Active()` and follows the application's events.
    void InitSlot();
    /// Pays the shown win, saves the user data, broadcasts SlotUnload, which ends a mission, and destroys this object.
    void DestroySlot();
    void SyncSlotUserData();
    /// Opens the scene of the owed bonus game, once.
    void OpenOwedBonusGame();
    /// The spin just computed wins a bonus game: the player's record says so, and goes to the server with the wallet
    /// that paid for the spin, so that a run that ends before the game is paid leaves it owed rather than lost.
    void PutBonusGameOnRecord();
    /// The owed game has been credited: the record says so, and goes to the server with the wallet.
    void TakeBonusGameOffRecord();

    // The bet. Each setter broadcasts BetChanged.

    /// Coins on one line.
    int64_t Bet() const { return bet_; }
    /// `BetId()` becomes -1 for an amount that is not among `Bets`.
    void SetBet(int64_t bet);
    int BetId() const { return betId_; }
    /// Clamped to the user data's range, and then to `Bets`. Throws if there is no bet at all.
    void SetBetId(int betId);
    /// Goes back to the bet of the stored free spins, even if the range has changed since they were won.
    void UseSeriesBet();
    int64_t TotalBet() const { return bet_ * Lines; }

    // The win

    /// What is shown as won by the current spin, or by the whole free-spin series.
    int64_t Win() const { return win_; }
    /// Broadcasts WinChanged if it differs. Setting 0 starts afresh, with nothing paid and nothing owed.
    void SetWin(int64_t win);
    int64_t UnpaidWin() const { return win_ - paidWin_; }
    /// `Win()` is that of a series, running or stored, which only the series' end may pay.
    bool IsSeriesWin() const;
    /// Credits what is unpaid of `Win()`, so a second call pays nothing. Broadcasts TotalWin, also with 0.
    void PayWin();
    /// Credits coins and broadcasts TotalWin, whatever has been paid before. For `Win()` use `PayWin`.
    void TotalWin(int64_t amount);

    /// The user data's `FsData`. Throws while there is no user data.
    SlotsEngine::FreespinModel& FreespinModel();

    // Windows that a developer forces

    /// One window for each step, as JSON arrays joined by ";". A text that cannot be read forces none.
    void SetCheatReels(std::string_view slotReels);
    void RemoveCheatReels() { cheatReels_.clear(); }
    bool IsCheatReels() const { return !cheatReels_.empty(); }
    /// None unless they all have the shape of that mode's window.
    std::span<const ReelMatrix> CheatReels(bool isFreespin) const;

    std::shared_ptr<const BaseSlotBalance> SlotModel;
    std::shared_ptr<BaseSlotUserData> UserData;
    /// The bets on offer, in coins on one line.
    std::vector<int64_t> Bets;
    BonusGameModel BonusGameState;
    BaseSpinResult SpinResult;
    int ReelsCount = 0;
    int Lines = 0;
    /// Spins cost nothing.
    bool IsFreeBet = false;
    /// For each reel, how near it is to being unlocked; 1 is open.
    std::vector<double> LockReelProgress;

private:
    void Init() override {}
    void Destroyed() override;

    void CheckSlotUnload(const std::string& sceneName);
    void SettleAndSync();
    void PayShownWin();
    /// A game that was won and never paid, found on the record as the slot opens.
    void PayBonusGameOnRecord();
    /// Sends the user data a last time. The sync service stops watching it once the server has it; until then the
    /// next visit finds it unconfirmed and carries it over.
    void LetGoOfUserData();

    int64_t bet_ = 0;
    int betId_ = 0;
    int64_t win_ = 0;
    int64_t paidWin_ = 0;
    std::vector<ReelMatrix> cheatReels_;
};

}  // namespace SlotsEngine
