#pragma once

#include "slots/view/reels/SlotReelGroup.h"

namespace Features {

/// The prize machine's reels: the bar on the lock of its last reel shows how near that reel is to opening.
class FirstHourlySlotReelGroup final : public SlotsEngine::SlotReelGroup {
public:
    static constexpr int LockOne = 3;
    static constexpr int LockTwo = 4;  // the reel whose bar is shown

    void UpdateLockReels() override;

private:
    BOOST_DESCRIBE_CLASS(FirstHourlySlotReelGroup, (SlotsEngine::SlotReelGroup), (), (), ())
};

}  // namespace Features
