#pragma once

namespace Features {

/// What can wake a feature. `All` stands for the timer alone.
enum class FeatureActivity { None, Timer, UserMissionChange, LowCoins, LobbyButton, All };

}  // namespace Features
