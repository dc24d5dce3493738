/*
 * Reads a machine's balance from JSON and builds the spin computation for it, attaching the reward
 * calculators that the balance calls for.
 */
#include "slot-sim/Machine.h"

#include "engine/device/Files.h"
#include "engine/reflect/JsonMapping.h"
#include "slots/engine/data/SlotConfigError.h"

namespace SlotSim {

using namespace SlotsEngine;

Balance ReadBalance(const std::filesystem::path& file) {
    auto balance = std::make_shared<BaseSlotBalance>();
    Engine::FromJson(Engine::Json::parse(Engine::ReadFile(file)), *balance);
    return balance;
}

std::unique_ptr<SpinController> MakeSpinController(const Balance& balance, SeedArray streams) {
    const BaseAdditionalConfig& config = balance->AdditionalConfig;
    auto spin = std::make_unique<SpinController>(balance, SeedGenerator::InMemory(std::move(streams)));
    // Scatters are recognised by the machine having such icons, not by an entry in Rewards.
    if (!config.SpecialIcons.ScatterIcons.empty()) spin->AddRewardCalculator(ScatterIconsRewardCalculator::kName);
    for (const auto& [calculator, prizes] : config.Rewards) {
        // The game would only log this, and the figures would leave those prizes out.
        if (!MakeRewardCalculator(calculator, *balance)) {
            throw SlotConfigError("Rewards names {}, which is no reward calculator", calculator);
        }
        // The calculator made for the check above is dropped; the controller is given the name.
        spin->AddRewardCalculator(calculator);
    }
    return spin;
}

}  // namespace SlotSim
