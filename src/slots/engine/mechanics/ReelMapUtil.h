#pragma once

#include <span>

/// The open slot's reel locks and strips.
namespace SlotsEngine::ReelMapUtil {

/// Records how near a reel is to opening, at most 1, and locks it in the base game while that is below 1.
void LockReelProgress(int reelId, double progress);
/// `value` is 1 for locked and 0 for open; any other is ignored. The change alone is not sent to the server.
void SetLockReel(int value, int reelId, bool isFreespin);
void LockReel(int reelId, bool isFreespin);
void UnLockReel(int reelId, bool isFreespin);

/// The position in the reel's present strip that follows `finalCombination`, which is given from the top row down and
/// lies on the strip from the bottom row up. Without a combination it looks for a column of zeros. If the strip has no
/// such run, it is the position after the top icon, or else 0.
int GetCombinationPositionIn(int reelId, std::span<const int> finalCombination = {});

}  // namespace SlotsEngine::ReelMapUtil
