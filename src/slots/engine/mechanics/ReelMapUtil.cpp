/*
 * Maintains the reel locks in the shared slot data and finds a column's place on its reel strip.
 * Progress towards a threshold is stored per reel and turned into a lock or its release, and every
 * lock change goes through `SetLockReel`. The position search reads the strips of the layout in
 * play, which differ with whether free spins are running.
 */
#include "slots/engine/mechanics/ReelMapUtil.h"

#include <algorithm>
#include <vector>

#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/reels/SlotReelGroup.h"

namespace SlotsEngine::ReelMapUtil {
namespace {

/// 0 without a reel group.
int ReelCount() {
    const Ref<SlotReelGroup> group = SlotMain::Instance()->ReelGroup;
    return group ? static_cast<int>(group->Reels.size()) : 0;
}

void ReportMissing(std::string_view what) {
    Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "Slot {} is missing", what);
}

/// The ids from 400 to 499 stand for the strip's 0 to 99.
void RemoveServerGeneratedIcons(std::vector<int>& combination) {
    constexpr int kFirstId = 400;
    constexpr int kLastId = 499;
    for (int& id : combination) {
        if (id >= kFirstId && id <= kLastId) id -= kFirstId;
    }
}

}  // namespace

void LockReelProgress(int reelId, double progress) {
    // Without a reel group the count is 0, so every reel ends here.
    if (reelId < 0 || reelId >= ReelCount()) return ReportMissing("ReelGroup");

    std::vector<double>& progresses = SlotMainData::Instance()->LockReelProgress;
    // A list that is too short is replaced by zeros, which also drops the progress it held.
    if (std::ssize(progresses) < ReelCount()) progresses.assign(ReelCount(), 0);
    const bool isLocked = progress < 1;  // false for the 0 / 0 of a threshold of 0, too
    progresses[reelId] = isLocked ? progress : 1;
    SetLockReel(isLocked, reelId, false);
}

void SetLockReel(int value, int reelId, bool isFreespin) {
    // Any value other than 0 and 1 is ignored, so the list holds nothing else from here.
    if (value != 0 && value != 1) return;
    const std::shared_ptr<BaseSlotUserData> user = SlotMainData::Instance()->UserData;
    if (!user) return ReportMissing("UserData");
    if (ReelCount() == 0) return ReportMissing("ReelGroup");

    // Free spins have a lock list of their own, and a change to one leaves the other alone.
    Core::Synced<std::vector<int>>& member = isFreespin ? user->LockedReelsFS_ : user->LockedReels_;
    // A list shorter than the reel count starts again with every reel unlocked.
    if (std::ssize(member.Get()) < ReelCount()) member.Set(std::vector<int>(ReelCount()));
    std::vector<int> locks = member.Get();
    if (reelId < 0 || reelId >= std::ssize(locks)) return;
    locks[reelId] = value;
    member.Load(std::move(locks));
}

void LockReel(int reelId, bool isFreespin) {
    SetLockReel(1, reelId, isFreespin);
}

void UnLockReel(int reelId, bool isFreespin) {
    SetLockReel(0, reelId, isFreespin);
}

int GetCombinationPositionIn(int reelId, std::span<const int> finalCombination) {
    SlotMainData& data = *SlotMainData::Instance();
    const auto& strips = data.SlotModel->Layout(data.FreespinModel().IsFreespins).Strips;
    if (reelId < 0 || reelId >= std::ssize(strips) || strips[reelId].empty()) return 0;
    const std::vector<int>& strip = strips[reelId];

    std::vector<int> icons(finalCombination.begin(), finalCombination.end());
    const std::vector<int>& rows = data.SlotModel->Reels;
    // An empty combination stands for a column of icon 0. Its height comes from the reel's entry,
    // or from the last entry for reels beyond the list.
    if (icons.empty()) icons.resize(rows.at(std::min<size_t>(reelId, rows.size() - 1)));
    RemoveServerGeneratedIcons(icons);

    for (size_t start = 0; start < strip.size(); ++start) {
        size_t at = start;
        const auto isNext = [&](int id) { return strip[at++ % strip.size()] == id; };
        // The strip runs from the bottom of the column to its top, hence the reversed icons, and
        // it wraps at its end. On the strip 1, 2, 3, 4, 5 the column 3, 2, 1 matches from index 0
        // and gives 3, the index after its top icon; the column 1, 5, 4 matches from index 3 and
        // gives 6 % 5 = 1.
        if (std::all_of(icons.rbegin(), icons.rend(), isNext)) return static_cast<int>(at % strip.size());
    }
    // When the whole column is nowhere on the strip, the first place of its top icon decides: a
    // top icon 3 on that strip is at index 2 and gives 3. An icon that the strip lacks gives 0.
    const auto top = std::ranges::find(strip, icons.front());
    return top == strip.end() ? 0 : static_cast<int>(top - strip.begin()) + 1;
}

}  // namespace SlotsEngine::ReelMapUtil
