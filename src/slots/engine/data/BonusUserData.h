#pragma once

#include <cstdint>

#include "engine/reflect/Describe.h"
#include "server/sync/ObservableObject.h"

namespace SlotsEngine {

/// The player's last bonus game on one machine, kept on the server with the slot's user data. Every setter notifies,
/// even when the value stays the same.
class BonusUserData : public Core::ObservableObject {
public:
    /// The win, in total bets.
    int WinMult() const { return winMult_; }
    void SetWinMult(int multiplier) { Change(winMult_, multiplier); }

    int64_t CurrentWin() const { return currentWin_; }
    void SetCurrentWin(int64_t win) { Change(currentWin_, win); }

    /// The total bet that the game pays on.
    int64_t CurrentBet() const { return currentBet_; }
    void SetCurrentBet(int64_t bet) { Change(currentBet_, bet); }

    /// Won and not yet paid: a game that its run never got to pays from its draws at the machine's next visit.
    bool IsOwed() const { return isOwed_; }
    void SetOwed(bool isOwed) { Change(isOwed_, isOwed); }

    void FillData(int winMult, int64_t currentBet) {
        SetWinMult(winMult);
        SetCurrentBet(currentBet);
        SetCurrentWin(winMult * currentBet);
    }

    bool operator==(const BonusUserData& other) const {
        return winMult_ == other.winMult_ && currentWin_ == other.currentWin_ && currentBet_ == other.currentBet_ &&
               isOwed_ == other.isOwed_;
    }

private:
    int winMult_ = 0;
    int64_t currentWin_ = 0;
    int64_t currentBet_ = 0;
    bool isOwed_ = false;

    BOOST_DESCRIBE_CLASS(BonusUserData, (), (), (), (winMult_, currentWin_, currentBet_, isOwed_))
};

}  // namespace SlotsEngine
