#pragma once

#include <memory>
#include <string_view>

namespace SlotsEngine {
struct BaseSlotBalance;
}

namespace Core::FakeServer {

/// A machine with the shape and the features of the real one, but with made-up strips, lines and pays.
/// Null for an unknown id.
std::shared_ptr<SlotsEngine::BaseSlotBalance> SampleSlot(std::string_view slotId);

}  // namespace Core::FakeServer
