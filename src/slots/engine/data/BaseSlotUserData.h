#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/sync/BaseServerModel.h"
#include "server/sync/ObservableArray.h"
#include "slots/engine/data/BonusUserData.h"
#include "slots/engine/data/FreespinModel.h"
#include "slots/engine/data/ReelMatrix.h"

namespace SlotsEngine {

/// A record that the server does not look into: it travels as JSON text inside a JSON string. A text that is missing or
/// unreadable gives a new record.
template <class Record>
struct AsJsonText : Record {
    AsJsonText() = default;
    AsJsonText(const Record& record) : Record(record) {}
};

/// The player's own state on one machine: the answer to "api/user-slot-data". A mission has a record of its own.
///
/// `FsData()` and `BgData()` are changed in place and stay the same objects for good; the server's copy is copied into
/// them.
class BaseSlotUserData final : public Core::BaseServerModel {
public:
    BaseSlotUserData();

    std::string Criteria() const override;

    /// The cells that stay for the next step; absent unless at least one does.
    const std::optional<ReelMatrix>& LockIcons() const { return lockIcons_; }
    void SetLockIcons(std::optional<ReelMatrix> locks);

    /// Indices into `Bets`. A mission narrows the range while it runs.
    SYNC_MEMBER(int, DefaultBetId)
    SYNC_MEMBER(int, MinBetId)
    SYNC_MEMBER(int, MaxBetId)
    /// The bets of one line, in thousands of coins.
    SYNC_MEMBER(Core::ObservableArray<int64_t>, Bets)
    /// 1 for each reel that stands still, in the base game and in free spins.
    SYNC_MEMBER(std::vector<int>, LockedReels)
    SYNC_MEMBER(std::vector<int>, LockedReelsFS)
    /// Spins draw from the respin stream of their bet.
    SYNC_MEMBER(bool, IsCurrentRespin)
    SYNC_MEMBER(AsJsonText<FreespinModel>, FsData)
    SYNC_MEMBER(AsJsonText<BonusUserData>, BgData)

    // These are never sent as changes.

    std::optional<std::string> SlotId;
    /// The bet that the slot was opened with.
    int BetId = 0;
    /// The window of the step being shown.
    ReelMatrix Reels;

private:
    bool KeepsLocal(const Core::SyncedMember& member) const override;
    void DropEmptyLocks();

    std::optional<ReelMatrix> lockIcons_;

    BOOST_DESCRIBE_CLASS(BaseSlotUserData, (Core::BaseServerModel),
                         (SlotId, BetId, DefaultBetId_, MinBetId_, MaxBetId_, Bets_, LockedReels_, LockedReelsFS_,
                          Reels, IsCurrentRespin_, FsData_, BgData_),
                         (), (lockIcons_))
    ENGINE_AFTER_READ(BaseSlotUserData, DropEmptyLocks)
};

}  // namespace SlotsEngine

template <class Record>
struct Engine::JsonConverter<SlotsEngine::AsJsonText<Record>> {
    static void Read(const JsonReader& in, SlotsEngine::AsJsonText<Record>& record);
    static Json Write(const SlotsEngine::AsJsonText<Record>& record);
};
