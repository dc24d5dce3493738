/*
 * Runs the calls to the game server and keeps those of different logins from mixing. A request
 * enters calls_ through Enqueue, is sent by SendWaiting once nothing stale is left, is answered by
 * the fake server, the offline path or the network, and leaves through End. Disabling marks sent
 * calls and holds as stale, and these block the queue until the last of them is gone. Ordinary
 * requests are taken again only after SetDisabled(false), which CreateInstance calls.
 */
#include "server/requests/ServerConnector.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "engine/device/Http.h"
#include "server/dev/FakeServer.h"
#include "server/requests/RealServerConnector.h"
#include "server/requests/RequestModel.h"
#include "server/requests/WebToHttpReplacer.h"

namespace Core {
namespace {

struct Registered {
    Ref<ServerConnector> Connector;
};

}  // namespace

// An exchange is driven by the HTTP client's callback, not by a routine, so that it goes on while the game is paused.
struct ServerConnector::Call {
    RequestModel Request;
    std::unique_ptr<WebToHttpReplacer> Exchange;
    bool IsSent = false;
    bool IsStale = false;  // of an earlier login
    // The routine of GetRequest waits for this, so it must also be set on calls that are dropped
    // unsent.
    bool HasEnded = false;
};

Ref<ServerConnector> ServerConnector::Instance() {
    Ref<ServerConnector>& connector = Engine::Service<Registered>().Connector;
    if (!connector) {
        const auto holder = SceneObject::Create("(ServerConnector)");
        holder->KeepAcrossScenes();
        connector = holder->Add<ServerConnector>();
    }
    return connector;
}

Ref<ServerConnector> ServerConnector::CreateInstance() {
    const Ref<ServerConnector> connector = Instance();
    connector->SetDisabled(false);
    return connector;
}

void ServerConnector::SetDisabled(bool disabled) {
    disabled_ = disabled;
    if (!disabled) return;
    for (const CallPtr& call : calls_) {
        call->IsStale = true;
        // Of three calls with two sent, the two stay in the list as stale until they end, and the
        // third is dropped here without a callback.
        call->HasEnded = !call->IsSent;
    }
    std::erase_if(calls_, [](const CallPtr& call) { return call->HasEnded; });
    for (Hold* hold : holds_) hold->isStale_ = true;
}

std::unique_ptr<ServerConnector::Hold> ServerConnector::TakeHold() {
    std::unique_ptr<Hold> hold(new Hold(this));
    holds_.push_back(hold.get());
    return hold;
}

ServerConnector::Hold::~Hold() {
    if (!connector_) return;
    // Must leave the list before SendWaiting runs, or the hold would still count as stale and
    // block the queue.
    std::erase(connector_->holds_, this);
    if (isStale_) connector_->SendWaiting();
}

void ServerConnector::MakeRequest(RequestModel request) {
    if (!disabled_ && GameCore::Active()) Enqueue(std::move(request));
}

void ServerConnector::MakeLateRequest(RequestModel request) {
    // Goes past the queue and the disabled switch. Being marked as sent keeps SendWaiting from
    // sending it again, and being stale makes the next login wait for it.
    const CallPtr call = calls_.emplace_back(new Call{.Request = std::move(request), .IsSent = true, .IsStale = true});
    Send(call);
}

Routine ServerConnector::GetRequest(RequestModel request) {
    if (disabled_) co_return;
    const CallPtr call = Enqueue(std::move(request));
    co_await Until([&call] { return call->HasEnded; });
}

void ServerConnector::ProcessResponse(const std::string& response, const RequestModel& request) const {
    if (!disabled_) RealServerConnector::ProcessResponse(response, request);
}

ServerConnector::CallPtr ServerConnector::Enqueue(RequestModel request) {
    CallPtr call = calls_.emplace_back(new Call{.Request = std::move(request)});
    SendWaiting();
    return call;
}

// A login that overtook the last update of the one before would read the old balance, and later write it back.
void ServerConnector::SendWaiting() {
    if (IsAnyStale()) return;
    for (const CallPtr& call : calls_) {
        // The mark is set before sending, so a later pass skips the call. Calls go out in the
        // order they came.
        if (!std::exchange(call->IsSent, true)) Send(call);
    }
}

void ServerConnector::Send(const CallPtr& call) {
    if (auto answer = FakeServer::FakeRequest(call->Request.Url().Method, call->Request.Data())) {
        StartRoutine(AnswerLocally(call, std::move(*answer)));
        return;
    }
    if (!Engine::Service<Engine::Http>().IsReachable(call->Request.Url().ToString())) {
        StartRoutine(FailOffline(call));
        return;
    }
    call->Exchange = RealServerConnector::DoRequest(call->Request, GameConfig::DefaultServerTimeout);
    // The call owns the exchange, which owns this callback, so a shared pointer here would keep
    // all of them alive for ever. The list holds the call until End, and the locked pointer keeps
    // it and its exchange alive while End takes it out.
    call->Exchange->Completed = Bind(this, [this, weak = std::weak_ptr(call)] {
        const CallPtr ended = weak.lock();
        // The late callbacks come before End, because End may send the waiting calls of the next
        // login.
        if (ended->IsStale && ended->Exchange->Error()) ended->Request.OnLateFailure();
        if (ended->IsStale && !ended->Exchange->Error()) ended->Request.OnLateAnswer(ended->Exchange->Text());
        End(ended, [&] { RealServerConnector::RequestCompleted(*ended->Exchange, ended->Request); });
    });
}

// The call and the answer are taken by value, since the routine goes on after Send has returned.
Routine ServerConnector::AnswerLocally(CallPtr call, std::string answer) {
    RealServerConnector::Trace(call->Request, "FakeRequest");
    co_await Seconds(FakeServer::kAnswerDelay);
    // Asked after the delay, as the login may have ended meanwhile.
    if (call->IsStale) call->Request.OnLateAnswer(answer);
    End(call, [&] { FakeServer::FakeProcessResponse(answer, call->Request); });
}

Routine ServerConnector::FailOffline(CallPtr call) {
    // Waiting for the end of the frame keeps the error callback from running inside the caller's
    // own sending call.
    co_await EndOfFrame();
    RealServerConnector::Trace(call->Request, "Game offline");
    if (call->IsStale) call->Request.OnLateFailure();
    End(call, [&] { RealServerConnector::Fail(call->Request, ServerError::Offline); });
}

bool ServerConnector::IsAnyStale() const {
    return std::ranges::any_of(calls_, &Call::IsStale) || std::ranges::any_of(holds_, &Hold::isStale_);
}

// The caller must pass a pointer of its own, not an element of calls_, because the erasure shifts
// the elements. The call is removed before anything else happens, so it no longer counts as stale
// and the outcome finds it gone. A stale call never runs its outcome.
void ServerConnector::End(const CallPtr& call, const std::function<void()>& outcome) {
    call->HasEnded = true;
    std::erase(calls_, call);
    if (call->IsStale) return SendWaiting();
    outcome();
}

}  // namespace Core
