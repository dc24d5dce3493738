#pragma once

#include <array>
#include <string_view>

#include "engine/base/Math.h"

namespace SlotsEngine {

/// Where the layers of a machine stand in depth, relative to its icons. A smaller z is nearer.
namespace SlotsLayerConst {
inline constexpr Engine::Vec3 StackIconLayer{0, 0, 0.2f};
inline constexpr Engine::Vec3 LinesLayer{0, 0, -0.2f};
inline constexpr Engine::Vec3 DrawLinesLayer{0, 0, -0.4f};
inline constexpr Engine::Vec3 IconAnimationLayer{0, 0, -0.4f};
inline constexpr Engine::Vec3 IconRespinLockLayer{0, 0, -0.5f};
inline constexpr Engine::Vec3 IconLockLayer{0, 0, -0.6f};
inline constexpr Engine::Vec3 IconFrameLayer{0, 0, -1};
}  // namespace SlotsLayerConst

/// Machines that are treated specially, by the server's id.
namespace SlotsConst {
inline constexpr std::array<std::string_view, 1> SupportedSlots{"Dazudez"};
/// A quick stop during the wind-up closes the gap above their top row.
inline constexpr std::array<std::string_view, 1> SpecialReelMoveLogicSlots{"Dazudez"};
inline constexpr std::array<std::string_view, 0> SlotsToEnableFromServer{};
inline constexpr std::array<std::string_view, 0> SlotsWithFSAvalibleByIcon{};
inline constexpr std::array<std::string_view, 0> SlotsWithFSAvalibleByRespins{};
inline constexpr std::array<std::string_view, 0> VipSlots{};
inline constexpr std::array<std::string_view, 0> SlotsWithFSAvalibleByBG{};
inline constexpr std::array<std::string_view, 0> SlotsWithBGAvalibleByIcon{};
}  // namespace SlotsConst

}  // namespace SlotsEngine
