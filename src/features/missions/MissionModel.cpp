/*
 * Turns a mission's config into a running model and ties that model to the slot on screen. Create
 * finds the type's name in a table, makes the matching subclass and starts it from the stored
 * record. Inject then narrows the slot's range of bets, and Dispose puts the old range back. In
 * between, a subclass reports through Done in the target's units, while Progress and StoredCount
 * convert between that and the share of 0 to 1 kept in the record.
 */
#include "features/missions/MissionModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "features/missions/types/CoinMissions.h"
#include "features/missions/types/CollectMissions.h"
#include "features/missions/types/FreeMaxBetNSecMission.h"
#include "features/missions/types/OutcomeMissions.h"
#include "features/missions/types/SpinMissions.h"
#include "server/account/UserMissionData.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine::Missions {
namespace {

struct MissionType {
    std::string_view Name;
    std::unique_ptr<MissionModel> (*Make)();
};

// One instantiation for each mission class gives the table plain function pointers, so it can be
// constexpr.
template <class Mission>
std::unique_ptr<MissionModel> Make() {
    return std::make_unique<Mission>();
}

// Names are matched whole and by case. MissionsManager refuses a mission whose Type has no row
// here, so a new subclass needs one to be playable.
constexpr MissionType kTypes[] = {
    {"DoNSpins", Make<DoNSpinsMission>},
    {"DoMaxBetNTimes", Make<DoMaxBetNTimesMission>},
    {"FreeMaxBetNTimes", Make<FreeMaxBetNTimesMission>},
    {"FreeMaxBetNSec", Make<FreeMaxBetNSecMission>},
    {"CollectNSymbolsOfM", Make<CollectNSymbolsOfMMission>},
    {"CollectNSymbolsOfMInWinLines", Make<CollectNSymbolsOfMInWinLinesMission>},
    {"FiveInARowNTimes", Make<FiveInARowNTimesMission>},
    {"FiveInARowNTimesInRow", Make<FiveInARowNTimesInRowMission>},
    {"WinCombinationNTimesInRow", Make<WinCombinationNTimesInRowMission>},
    {"WinNCoins", Make<WinNCoinsMission>},
    {"WinNCoinsOnFreeSpins", Make<WinNCoinsOnFreeSpinsMission>},
    {"WinNCoinsOnRespin", Make<WinNCoinsOnRespinMission>},
    {"WinNCoinsInBonusGame", Make<WinNCoinsInBonusGameMission>},
};

const MissionType* FindType(std::string_view name) {
    const MissionType* found = std::ranges::find(kTypes, name, &MissionType::Name);
    return found == std::end(kTypes) ? nullptr : found;
}

}  // namespace

MissionModel::MissionModel() = default;
MissionModel::~MissionModel() = default;

bool MissionModel::IsKnownType(std::string_view type) {
    return FindType(type) != nullptr;
}

std::unique_ptr<MissionModel> MissionModel::Create(const Core::MissionConfig& config,
                                                   std::shared_ptr<Core::UserMissionData> userData) {
    const MissionType* type = FindType(config.Type);
    if (!type) throw std::invalid_argument("Unknown mission type: " + config.Type);
    auto model = type->Make();
    // Init is separate from the constructor because it calls the virtual
    // UpdateFromUserMissionData, which would not reach the subclass while the base is being
    // constructed.
    model->Init(config, std::move(userData));
    return model;
}

void MissionModel::Init(const Core::MissionConfig& config, std::shared_ptr<Core::UserMissionData> userData) {
    // Config and record must both be in place before the last call here, since StoredCount
    // multiplies the record's progress by Value1.
    config_ = config;
    missionData_ = userData ? std::move(userData) : std::make_shared<Core::UserMissionData>();
    UpdateFromUserMissionData();
}

void MissionModel::Inject() {
    SlotMainData& slot = Slot();
    // After a bonus game the range that comes from the server is already this mission's.
    if (!std::exchange(slot_, &slot)) {
        minBetId_ = slot.UserData->MinBetId();
        maxBetId_ = slot.UserData->MaxBetId();
    }
    slot.UserData->SetMinBetId(config_.MinRate);
    slot.UserData->SetMaxBetId(config_.MaxRate);
    // Stored free spins keep the bet at which they were won.
    if (!slot.FreespinModel().IsPending()) slot.SetBetId(config_.MaxRate);
}

void MissionModel::GiveFreeMaxBet() {
    // With a range of 3 to 10 this leaves 10 to 10, so only the top bet remains. Call it after
    // Inject, which would set the lower limit back to MinRate.
    Slot().UserData->SetMinBetId(config_.MaxRate);
    Slot().IsFreeBet = true;
}

void MissionModel::Dispose() {
    // A model that has not been injected has no saved range, and its zeros must not be written to
    // a slot.
    if (slot_) {
        slot_->IsFreeBet = false;
        slot_->UserData->SetMinBetId(minBetId_);
        slot_->UserData->SetMaxBetId(maxBetId_);
    }
    connection_.Dispose();
    MarkDead();
}

// The text comes from the server, so it is not trusted as a format.
std::string MissionModel::GetDescription() const {
    const auto text = [](int64_t value) { return Core::StringUtils::ToSmartNumber(static_cast<double>(value)); };
    return Core::StringUtils::Replace(config_.TypeName, {{"{0}", text(config_.Value1)}, {"{1}", text(config_.Value2)}});
}

double MissionModel::Progress() {
    // Value1 is the divisor, so it must not be zero; StartMission turns away targets below 1. Done
    // may overshoot: 12 of 10 gives 1.2, which is clamped to 1.
    const double progress = std::clamp(Done() / static_cast<double>(config_.Value1), 0.0, 1.0);
    missionData_->SetProgress(progress);
    return progress;
}

// Within half a unit of the target. Worked out in the target's units, where counts and the clock's half-second ticks
// are exact: as a share of the target, 59.5 s of 60 would round to complete.
bool MissionModel::IsComplete() {
    // Called only to write the record; the clamped share it returns is not used.
    Progress();
    // For a target of 60 the limit is 59.5 and the test is strict, so 59.5 is not enough and 60
    // is.
    return Done() > static_cast<double>(config_.Value1) - 0.5;
}

int64_t MissionModel::StoredCount() const {
    // The way back from a share to a count: 0.25 of a target of 20 gives 5. Rounding absorbs the
    // small error of the division in Progress, where truncating 6.9999 would lose a unit.
    const double progress = std::clamp(missionData_->Progress(), 0.0, 1.0);
    return std::llrint(progress * static_cast<double>(config_.Value1));  // halves go to the even neighbour
}

bool MissionModel::IsMaxBet() {
    SlotMainData& slot = Slot();
    // A spin of three steps passes at step 0 and fails at steps 1 and 2, so respins are not taken
    // for new bets.
    return slot.BetId() == slot.UserData->MaxBetId() && !slot.FreespinModel().IsFreespins &&
           slot.SpinResult.CurrentStep == 0;
}

SlotMainData& MissionModel::Slot() {
    return *SlotMainData::Instance();
}

void MissionModel::Subscribe(SlotStateName state, Callback<void()> handler) {
    // This is the state machine of the present SlotMain, which is why subclasses subscribe in
    // Inject, where each new scene is joined.
    SlotMain::Instance()->StateMachine->Subscribe(state, std::move(handler));
}

}  // namespace SlotsEngine::Missions
