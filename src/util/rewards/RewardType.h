/*
 * The kinds of reward, described so that code can list their names.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Core {

enum class RewardType { Coins, Gems, Exp, Gift, Multiply, Respin };
BOOST_DESCRIBE_ENUM(RewardType, Coins, Gems, Exp, Gift, Multiply, Respin)

}  // namespace Core
