#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/DisposeConnection.h"
#include "engine/base/Callback.h"
#include "server/account/MissionConfig.h"
#include "slots/engine/states/SlotStates.h"

namespace Core {
class UserMissionData;
}

namespace SlotsEngine {
class SlotMainData;
}

namespace SlotsEngine::Missions {

/// The mission being played: it narrows the slot's bets, and turns what its type counts into progress.
class MissionModel : public Engine::Tracked {
public:
    static bool IsKnownType(std::string_view type);
    /// The model of the mission's `Type`, going on from `userData`, or from the start if that is null.
    /// Throws `std::invalid_argument` for an unknown type.
    static std::unique_ptr<MissionModel> Create(const Core::MissionConfig& config,
                                                std::shared_ptr<Core::UserMissionData> userData);

    virtual ~MissionModel();

    /// Joins the slot on screen; again after each bonus game, for which the slot is built anew.
    virtual void Inject();
    /// Gives the slot its bets back. Handles to the model test false from then on, which also ends its subscriptions.
    virtual void Dispose();
    bool IsInited() const { return missionData_ && IsAlive(); }

    const Core::MissionConfig& Config() const { return config_; }
    std::string GetDescription() const;

    /// From 0 to 1. Reading it also writes it into the player's record.
    double Progress();
    bool IsComplete();

    virtual bool HasTimer() const { return false; }
    /// Seconds; -1 without a timer.
    virtual float GetTimeLeft() const { return -1; }

    /// The reels are on the first step of a spin that the player has started at the top bet.
    static bool IsMaxBet();

protected:
    MissionModel();

    /// What has been done, in the units of the target (a count, or seconds). Not clamped.
    virtual double Done() const = 0;
    /// Takes up the count from `StoredCount`.
    virtual void UpdateFromUserMissionData() = 0;
    /// What the record's progress stands for, in whole units of the target.
    int64_t StoredCount() const;

    /// Holds the bet at the mission's top and makes spins free, until `Dispose`.
    void GiveFreeMaxBet();

    static SlotMainData& Slot();
    /// For as long as the present slot scene lasts.
    static void Subscribe(SlotStateName state, Callback<void()> handler);

    Core::DisposeConnection connection_;

private:
    void Init(const Core::MissionConfig& config, std::shared_ptr<Core::UserMissionData> userData);

    Core::MissionConfig config_;
    std::shared_ptr<Core::UserMissionData> missionData_;

    // The slot that has been joined, and the range of bets that it had
    Ref<SlotMainData> slot_;
    int minBetId_ = 0;
    int maxBetId_ = 0;
};

}  // namespace SlotsEngine::Missions
