#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace Core {

class RequestModel;

/// The one way to the game server. It outlives scenes and relogins, and keeps two logins apart: what an earlier one
/// sent ends unheard before the next sends anything.
class ServerConnector final : public Engine::Component {
public:
    static constexpr std::string_view SessionKey = "1";

    /// While it lives, a later login waits as it does for the requests of the login that took it: for what that one
    /// still has to finish after its end, such as a video that plays on. It does nothing to its own login.
    class Hold {
    public:
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        friend class ServerConnector;
        explicit Hold(Ref<ServerConnector> connector) : connector_(std::move(connector)) {}

        Ref<ServerConnector> connector_;
        bool isStale_ = false;
    };

    static Ref<ServerConnector> Instance();
    /// As `Instance`, and enabled again.
    static Ref<ServerConnector> CreateInstance();

    /// While disabled, new requests are ignored and get no callback. Disabling ends a login.
    bool Disabled() const { return disabled_; }
    void SetDisabled(bool disabled);

    void MakeRequest(RequestModel request);
    /// For a login that has ended, such as its last update of a record: sent at once, and heard only through the
    /// request's late callbacks. The next login waits for it.
    void MakeLateRequest(RequestModel request);
    [[nodiscard]] std::unique_ptr<Hold> TakeHold();
    /// Sends when it is started, and ends after the request's callback.
    Routine GetRequest(RequestModel request);
    void ProcessResponse(const std::string& response, const RequestModel& request) const;

private:
    struct Call;
    using CallPtr = std::shared_ptr<Call>;

    CallPtr Enqueue(RequestModel request);
    void SendWaiting();
    void Send(const CallPtr& call);
    Routine AnswerLocally(CallPtr call, std::string answer);
    Routine FailOffline(CallPtr call);
    void End(const CallPtr& call, const std::function<void()>& outcome);
    bool IsAnyStale() const;

    std::vector<CallPtr> calls_;
    std::vector<Hold*> holds_;
    bool disabled_ = false;
};

}  // namespace Core
