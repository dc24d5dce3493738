/*
 * Names the log channels that integration code passes to the logger.
 */
#pragma once

#include <string_view>

namespace Core::IntegrationsLogChannels {

inline constexpr std::string_view Facebook = "FACEBOOK";
inline constexpr std::string_view MoPub = "MoPub";

}  // namespace Core::IntegrationsLogChannels
