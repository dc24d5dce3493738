#pragma once

#include <filesystem>
#include <memory>

#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/spin/SpinController.h"

namespace SlotSim {

using Balance = std::shared_ptr<const SlotsEngine::BaseSlotBalance>;

/// Reads one "api/slots" answer. Throws if the file cannot be read as one.
Balance ReadBalance(const std::filesystem::path& file);

/// The game's own spin computation, with the reward calculators that a slot's scene would give it and with streams that
/// stay in memory. Throws if the machine names a calculator that does not exist.
std::unique_ptr<SlotsEngine::SpinController> MakeSpinController(const Balance& balance,
                                                                SlotsEngine::SeedArray streams = {});

}  // namespace SlotSim
