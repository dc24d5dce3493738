#pragma once

#include <boost/describe/enum.hpp>

#include "core/events/AppFail.h"
#include "core/events/EventManager.h"

namespace Core {

/// The application's events. Where one has an argument, listeners and broadcasts must use exactly that type.
enum class AppEvents {
    SyncStarted,
    SyncComplete,
    UserIdReceived,
    Disconnect,
    Error,         // AppFail
    GameTeardown,  // the application pauses
    GameRestored,
    GameLoaded,
    GameHasFocus,
    GameUnFocus,
    SceneAssetNotFound,
    SceneChanged,     // std::string: the new active scene
    SceneLoaded,      // std::string: the scene, after the post actions queued before it
    PaymentStart,     // the PriceModel
    PaymentError,     // the PriceModel
    PaymentCanceled,  // the PriceModel
    PaymentSuccess,   // the PriceModel
    MissionStart,
    MissionEnds,
    StoryModeOpened,
    StoryModeClosed,
    MissionChanged,  // int: the new current mission
    PlanetChanged,
    FeatureStateChanged,  // std::string: the promo id
    FeatureFirstShowAvailable,
    SlotUnload,
    TotalWin,    // int64_t: the coins added
    WinChanged,  // int64_t: the new win
    BetChanged,  // int64_t: the new bet
    BonusGameStarted,
    BonusGameFinished,
    FreespinsStarted,
    FreespinsFinished,
};
BOOST_DESCRIBE_ENUM(AppEvents, SyncStarted, SyncComplete, UserIdReceived, Disconnect, Error, GameTeardown, GameRestored,
                    GameLoaded, GameHasFocus, GameUnFocus, SceneAssetNotFound, SceneChanged, SceneLoaded, PaymentStart,
                    PaymentError, PaymentCanceled, PaymentSuccess, MissionStart, MissionEnds, StoryModeOpened,
                    StoryModeClosed, MissionChanged, PlanetChanged, FeatureStateChanged, FeatureFirstShowAvailable,
                    SlotUnload, TotalWin, WinChanged, BetChanged, BonusGameStarted, BonusGameFinished, FreespinsStarted,
                    FreespinsFinished)

/// The game core's event hub:
///
///     Events().AddListener(AppEvents::WinChanged, Bind(this, &Hud::ShowWin));  // void ShowWin(int64_t)
///     Events().Broadcast(AppEvents::WinChanged, win);
///
/// It can be used for as long as `Game()` can.
EventManager<AppEvents>& Events();

}  // namespace Core
