#pragma once

#include "util/prefs/PlayerPrefsManager.h"

namespace Core {

/// Where the pipeline remembers versions and the sizes of unfinished downloads.
using IAssetManagerDataStorage = IPlayerPrefs;
/// It is shared with the rest of the game: `DeleteAll` would take the account with it.
using PlayerPrefsAssetManagerDataStorage = PlayerPrefsManager;

}  // namespace Core
