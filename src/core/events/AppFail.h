#pragma once

namespace Core {

/// The kinds of failure that the game core answers with a popup, or with a mail to the support address.
enum class AppFail { Unknown, Disconnect, AssetsLoading, ServerError, ScriptError, HelpDesk };

}  // namespace Core
