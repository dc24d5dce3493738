#pragma once

#include <boost/describe/enum.hpp>

namespace Core {

/// What something is paid with, or what a shop's page sells.
BOOST_DEFINE_ENUM_CLASS(VirtualPriceType, Coins, Gems, Usd)

}  // namespace Core
