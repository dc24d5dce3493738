/*
 * Turns a log item into JSON with the build's and user's details and posts it to the server's
 * error endpoint. Failures on the way are dropped silently.
 */
#include "server/requests/ErrorReport.h"

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "server/account/UserController.h"
#include "server/requests/RequestBuilder.h"

namespace Core::InternalLogger {
namespace {

ErrorPayload PayloadOf(const AppLogItem& item) {
    // Errors can occur before there is a user; the report then goes out with `IsDev` false and no
    // user id.
    const auto& user = Game().User;
    return {.ErrLevel = std::string(ErrLevelToString(item.ErrLevel, false)),
            .Channel = item.Channel,
            .Message = item.Message,
            .StackTrace = item.StackTrace,
            .Platform = std::string(GameConfig::Platform),
            .Version = std::string(GameConfig::AppVersion),
            .BuildNumber = std::string(GameConfig::BuildNumber),
            .AppId = std::string(GameConfig::ApplicationIdentifier),
            .IsDev = user && user->IsDev,
            .User = user ? user->Id : std::nullopt};
}

}  // namespace

void SendError(const AppLogItem& item) {
    // The core is checked first, since `Game()` is used only once it is known to be active.
    if (!GameCore::Active() || !Game().RemoteServerConnector || !IsAmong(item.ErrLevel, SendLevels)) return;
    try {
        // Not through the serializer, which would take a message that is not UTF-8 for a lost connection.
        const std::string data =
            Engine::ToJson(PayloadOf(item)).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
        // `data` is finished JSON with invalid bytes replaced, so it is set on the request as it
        // stands.
        RequestModel request = RequestBuilder().CreateNotSignRequest(ServerEndPoints::LogError);
        request.SetData(data);
        // The handler accepts whatever arguments it is given and ignores them.
        request.SendRequest({}, [](auto&&...) {});
    } catch (const std::exception&) {
        // Nobody is left to tell.
    }
}

}  // namespace Core::InternalLogger
