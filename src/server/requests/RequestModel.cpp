/*
 * Holds the content of one call and what is to happen with its answer. The sending methods first
 * store the callbacks in read_ and onError_ and then pass a copy of the model to ServerConnector,
 * so later changes to the original do not reach the call. The outcome comes back to that copy
 * through DeserializeData or CallError.
 */
#include "server/requests/RequestModel.h"

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "server/requests/OptimizedWebForm.h"
#include "server/requests/RealServerConnector.h"
#include "server/requests/RequestBuilder.h"
#include "server/requests/ServerConnector.h"
#include "server/sync/ServerSyncService.h"
#include "util/hash/Md5Hasher.h"
#include "util/text/Base64.h"

namespace Core {
namespace {

constexpr std::string_view kPutSuffix = "/put";

}  // namespace

// The builder is the first member declared, so the later initialisers can read it although the
// parameter has been moved from.
RequestModel::RequestModel(std::shared_ptr<RequestBuilder> builder, int index, std::string data)
    : builder_(std::move(builder)),
      index_(index),
      dontSync_(!builder_->IsSyncEnabled()),
      url_{.Host = GameConfig::RealServerUrl(), .Method = builder_->ServerEndPoint()},
      data_(std::move(data)) {
    if (builder_->IsPut()) url_.Method += kPutSuffix;
}

void RequestModel::SendRequest(Callback<void()> callback, OnRequestError onError) {
    ExpectNothing(std::move(callback), std::move(onError)).Send();
}

void RequestModel::SendForText(Callback<void(const std::string&)> callback, OnRequestError onError) {
    onError_ = std::move(onError);
    // The success flag is not set on this path, so a 404 goes to the error callback even with
    // synchronisation on.
    read_ = [callback](const RequestModel&, const std::string& response) -> std::function<void()> {
        return [callback, response] { callback(response); };
    };
    Send();
}

Routine RequestModel::GetSendEnumerator(Callback<void()> callback, OnRequestError onError) {
    return ExpectNothing(std::move(callback), std::move(onError)).AsRoutine();
}

RequestModel& RequestModel::ExpectNothing(Callback<void()> callback, OnRequestError onError) {
    return Expect<BaseServerModel>(Unowned([callback](const auto&) { callback(); }), std::move(onError));
}

void RequestModel::Send() const {
    ServerConnector::Instance()->MakeRequest(*this);
}

Routine RequestModel::AsRoutine() const {
    return ServerConnector::Instance()->GetRequest(*this);
}

void RequestModel::SetData(std::string data) {
    // The cached body is what gets sent, so a change after this point would never reach the
    // server.
    if (bytePayload_) throw std::logic_error("Can not change value - FormByteData already processed.");
    data_ = std::move(data);
}

const std::string& RequestModel::FormBytePayload() {
    if (!bytePayload_) bytePayload_ = builder_->IsSigned() ? SignedForm() : data_;
    return *bytePayload_;
}

std::string RequestModel::SignedForm() const {
    // Encoded once, since the data field and the hash below must be made from the same text.
    const std::string data = Base64::Encode(data_);
    OptimizedWebForm form;
    form.AddField("userId", builder_->UserId());
    form.AddField("sessionKey", ServerConnector::SessionKey);
    form.AddField("ver", GameConfig::AppVersion);
    form.AddField("os_pl", GameConfig::Platform);
    form.AddField("data", data);
    // The server checks exactly this: the data before escaping, and neither the user nor the path.
    form.AddField("pg", Engine::Service<Md5Hasher>().GetMd5Hash(data + GameConfig::PSignKey()));
    return form.BytePayload();
}

void RequestModel::Adopt(const std::shared_ptr<SyncModel>& model) const {
    // The model gets the builder even when synchronisation is off, and before the service sees it.
    model->RequestBuilder = builder_;
    if (!dontSync_) ServerSyncService::AttachSync(model);
}

void RequestModel::CallError(ServerError error, const OnLoadingFailed& onLoadingFailed) const {
    // No record yet: the game starts from an empty model, and its first update creates one.
    if (error == ServerError::NotFound && !dontSync_ && hasSuccessCallback_) {
        // The text "{}" takes the normal path through read_ to the success callback. Should that
        // fail, it returns here as Error or OnResponseScript, never as NotFound, so it cannot go
        // round in circles.
        return RealServerConnector::ProcessResponse("{}", *this);
    }
    if (!onError_.IsEmpty()) return onError_(error, onLoadingFailed);
    onLoadingFailed(Enums::ServerErrorToAppFail(error));
}

}  // namespace Core
