/*
 * Lets a test put a made-up mission in front of the player, play it on the fixture machine and
 * read how far it has come. Begin adds the machine, offers the mission and enters its slot; Spin,
 * PlayBonusGame and Counted then work inside that slot, and Collect leaves it through the
 * completion popup. The helpers that use ASSERT_TRUE return void, as gtest demands, and a failure
 * there ends the helper, not the test that called it.
 */
#pragma once

#include "core/popups/PopupManager.h"
#include "features/missions/MissionModel.h"
#include "features/missions/MissionsManager.h"
#include "features/missions/view/MissionCompletePopup.h"
#include "server/account/UserController.h"
#include "support/FixtureMachine.h"

namespace Testing {

using Core::AppEvents;
using Core::MissionConfig;
using Core::PopupManager::HasPopup;
using namespace SlotsEngine::Missions;

/// Plays made-up missions on the fixture machine.
class MissionFixture : public FixtureMachine {
protected:
    static constexpr int64_t kReward = 2000;
    static constexpr int kRewardGems = 15;

    static MissionsManager& Manager() { return *Core::Game().MissionsManager; }
    static Core::UserController& User() { return *Core::Game().User; }

    static MissionConfig Mission(std::string type, int64_t target, int64_t icon = 0) {
        return {.Type = std::move(type), .Value1 = target, .Value2 = icon, .Coins = kReward, .Gems = kRewardGems};
    }

    /// Makes it the current mission, under a number not used before and with two more behind it.
    int Offer(MissionConfig mission) {
        // The first offer is number 10 with 11 and 12 behind it, the next 20 to 22, so the trails
        // of one test do not overlap.
        mission.Number = number_ += 10;
        MissionsManager::MissionList trail(3, mission);
        trail[1].Number += 1;
        trail[2].Number += 2;
        Manager().Planets.front().Slot = "Fixture";
        Manager().Planets.front().Missions = {number_, number_ + 1, number_ + 2};
        Manager().SetMissions(trail);
        User().SetCurrentMission(number_);
        return number_;
    }

    int Begin(const MissionConfig& mission, const char* machinePatch = "{}") {
        AddFixtureMachine(Json::parse(machinePatch));
        Offer(mission);
        Reenter();
        return number_;
    }

    void Reenter() {
        // Starts whatever mission is current by now, which after a completed one is the next on
        // the trail.
        Manager().StartMission(User().CurrentMission());
        WaitForSlot("Fixture");
    }

    /// With all that it sets off.
    void Spin(const Windows& windows) {
        StartSpin(windows);
        ASSERT_TRUE(WaitForRest());
    }

    /// From a spin that wins the bonus game, back to the slot.
    void PlayBonusGame() {
        ASSERT_TRUE(WaitForScene("BG_Fixture"));
        Tap("Red");
        WaitForSlot("Fixture");
    }

    static int64_t Counted() {
        // Progress is a share of the target, so 3 spins of 100,000,000 are stored as 0.00000003;
        // rounding the product removes the floating-point error.
        return std::llround(Manager().Model()->Progress() * static_cast<double>(Manager().Config()->Value1));
    }

    static bool IsCelebrating() { return HasPopup<MissionCompletePopup>(); }

    void Collect() {
        ASSERT_TRUE(WaitUntil(IsCelebrating, 300));
        RunFor(1);
        Tap("Collect");
        RunToLobby();
    }

private:
    int number_ = 0;
};

}  // namespace Testing
