#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SlotsEngine {

/// The timings of one machine's faster reels, in seconds.
struct AccelerateData {
    /// From rest to full speed.
    float QuickSpeed = 0;
    /// How long a reel turns after a quick stop.
    float QuickSpinSpeed = 0;
    /// Each half of a landing.
    float TweenDelay = 0;
    float MaxSpeed = 0;  // design pixels a frame
    /// How long each reel turns, and how long it waits first. A single value is for all reels.
    std::vector<float> SpinSpeed;
    std::vector<float> StartDelay;
    float WinCountTime = 0;
};

/// A service: faster reels for the players in the "worldAcceleration" experiment. It acts on the open slot's reels.
class AccelerateModel {
public:
    /// The player takes part, and the machine has an entry that suits its reels.
    bool IsAvailable(std::string_view slotId);
    /// Whether the open slot runs on the faster timings; absent when its controller is not of the kind that can.
    static std::optional<bool> NeedAccelerate();

    // These do nothing for a player outside the experiment or a machine without an entry.

    /// Writes all the timings into the reels.
    void SetNormalAcceleration(std::string_view slotId) const;
    /// Only the speed of turning.
    void SetSpeed(std::string_view slotId) const;
    /// Gives one reel its normal time of turning back, after a quick stop.
    void SetSpeed(int reelId, std::string_view slotId) const;
    const AccelerateData* Find(std::string_view slotId) const;

    /// The player's group in the experiment, as `IsAvailable` last saw it.
    int Split() const { return split_; }

    /// By the server's slot id. No machine has an entry at present.
    std::map<std::string, AccelerateData, std::less<>> AccelerationData;

private:
    int split_ = 0;
};

}  // namespace SlotsEngine
