/*
 * Feeds a moving reel from its strip, one entry per icon, wrapping at the end. Without a strip,
 * ids come from the icon factory instead.
 */
#include "slots/view/reels/motion/RealReelsMoveController.h"

#include "engine/base/Random.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/reels/BaseReel.h"

namespace SlotsEngine {

Ref<IReelIcon> RealReelsMoveController::GetNextRandomIcon() {
    return CreateIcon(PostProcessIconId(GetNextRandomIconId()));
}

int RealReelsMoveController::GetComboLenth() const {
    // The size test comes first, so an empty column never reaches front(). Ids 5, 5, 7 give 2,
    // while 5, 7, 5 give 0.
    int length = 0;
    while (length < std::ssize(Icons()) && Icons()[length]->IconId() == Icons().front()->IconId()) ++length;
    return length > 1 ? length : 0;
}

int RealReelsMoveController::GetNextRandomIconId() {
    if (ReelMap.empty()) return GetNotRealIconId();
    const auto length = static_cast<int>(ReelMap.size());
    const int index = reelMapPos_ > 0 ? reelMapPos_ % length : Engine::Random::Range(0, length);
    // At least 1 from here on, so reading continues in order; after the last entry the remainder
    // brings it back to 0.
    reelMapPos_ = index + 1;
    return ReelMap[index];
}

int RealReelsMoveController::GetNotRealIconId() {
    return Reel->IconFactory->GetRandomIconId();
}

}  // namespace SlotsEngine
