#pragma once

#include <string>

#include "slots/view/reels/motion/RealReelsMoveController.h"

namespace SlotsEngine {

/// A reel that stops by itself after `RotateTime`, or sooner when asked, but never before its combination has come.
class SimpleMoveController : public RealReelsMoveController {
public:
    /// Cuts the wind-up short and lands without the stopper's sound: at once if another reel stands already, or else
    /// half a second later. Only the first request of a spin counts.
    virtual void QuickStop();

    virtual std::string GetSlotId() const { return {}; }
    virtual std::string GetServerSlotId() const { return GetSlotId(); }

    float RotateTime = 2;  // seconds
    /// On at the start of each spin.
    bool PlayStopSound = false;

protected:
    void DoStartSpin() override;
    void RotateStep() override;
    void RemoveTempIcons() override;

    /// Gives the column an icon above and below the window, for the wind-up and the first frames to show.
    virtual void AddBorderIcons();
    /// A quick stop has caught the reel before its landing.
    virtual void RemoveDelays();

    bool CanQuickStop() const { return !isQuickStop_ && State() != RotatorState::IDLE; }
    /// Takes the top icon to the row just above the window.
    void SnapTopIcon();

private:
    bool isQuickStop_ = false;
    /// The `RotationTime` at which a quick stop lands.
    std::optional<double> quickStopTime_;
    /// What stood just below the window at the last stop.
    std::optional<int> postReelIconId_;

    BOOST_DESCRIBE_CLASS(SimpleMoveController, (RealReelsMoveController), (RotateTime, PlayStopSound), (), ())
};

}  // namespace SlotsEngine
