#pragma once

#include "core/events/AppFail.h"
#include "engine/base/Callback.h"

namespace Core {

enum class ServerError {
    Unknown,
    Offline,
    Timeout,
    Error,  ///< Any other failed exchange, or an answer that cannot be read.
    NotFound,
    OnResponseScript,  ///< The success callback threw.
};

/// The default reaction to a failure: the game core's popup. An error callback may call it or not.
using OnLoadingFailed = Callback<void(AppFail)>;
using OnRequestError = Callback<void(ServerError, const OnLoadingFailed&)>;

namespace Enums {

constexpr AppFail ServerErrorToAppFail(ServerError error) {
    switch (error) {
        case ServerError::Offline:
        case ServerError::Timeout: return AppFail::Disconnect;
        case ServerError::OnResponseScript: return AppFail::ScriptError;
        default: return AppFail::ServerError;
    }
}

}  // namespace Enums
}  // namespace Core
