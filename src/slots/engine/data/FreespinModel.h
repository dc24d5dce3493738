#pragma once

#include <cstdint>
#include <tuple>

#include "engine/reflect/Describe.h"
#include "server/sync/ObservableObject.h"

namespace SlotsEngine {

/// The player's free spins on one machine, kept on the server with the slot's user data. Every setter notifies, even
/// when the value stays the same.
class FreespinModel : public Core::ObservableObject {
public:
    /// The spins left, or `kUnlimitedFreespins`.
    int Freespins() const { return freespins_; }
    void SetFreespins(int count) { Change(freespins_, count); }

    /// The points of the blow-axis meter, and the total bet that they stand for.
    int CollectProgress() const { return collectProgress_; }
    void SetCollectProgress(int points) { Change(collectProgress_, points); }
    int64_t CollectProgressBet() const { return collectProgressBet_; }
    void SetCollectProgressBet(int64_t bet) { Change(collectProgressBet_, bet); }

    /// What the series has won so far; 0 again once that is paid.
    int64_t CurrentWin() const { return currentWin_; }
    void SetCurrentWin(int64_t win) { Change(currentWin_, win); }

    /// The index of the bet at which the spins were won, and at which they resume.
    int BetId() const { return betId_; }
    void SetBetId(int betId) { Change(betId_, betId); }

    /// A series waits to be played or, with no spins left, to be ended.
    bool IsPending() const { return !IsFreespins && (freespins_ != 0 || currentWin_ > 0 || IsInterrupted); }

    /// Compares what is stored.
    bool operator==(const FreespinModel& other) const { return Stored() == other.Stored(); }

    /// A series is being played. This is not stored.
    bool IsFreespins = false;
    /// A bonus game has broken into the series, which is yet to resume. Nor is this stored.
    bool IsInterrupted = false;

private:
    std::tuple<int, int, int64_t, int64_t, int> Stored() const {
        return {freespins_, collectProgress_, collectProgressBet_, currentWin_, betId_};
    }

    int freespins_ = 0;
    int collectProgress_ = 0;
    int64_t collectProgressBet_ = 0;
    int64_t currentWin_ = 0;
    int betId_ = 0;

    BOOST_DESCRIBE_CLASS(FreespinModel, (), (), (),
                         (freespins_, collectProgress_, collectProgressBet_, currentWin_, betId_))
};

}  // namespace SlotsEngine
