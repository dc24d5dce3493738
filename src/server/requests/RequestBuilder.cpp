/*
 * Collects a payload, an endpoint and switches, and makes requests from them. The chain methods
 * change the builder itself, while DuplicateRequest, through which each request is made, gives the
 * request a copy of it. A request therefore keeps the switches it was made with, whatever is set
 * on the builder later.
 */
#include "server/requests/RequestBuilder.h"

#include <unordered_map>

#include "core/GameCore.h"
#include "util/prefs/IPlayerPrefs.h"

namespace Core {
namespace {

struct RequestCounters {
    std::unordered_map<std::type_index, int> ByPayloadType;
};

}  // namespace

RequestBuilder::RequestBuilder() : RequestBuilder(std::string()) {}

RequestBuilder RequestBuilder::PromoId(const std::string& promoId) {
    return RequestBuilder(PromoIdModel{.PromoId = promoId, .SlotId = promoId});
}

const std::string& RequestBuilder::UserId() {
    // An empty stored id is not kept, so the next call looks again.
    if (userId_.empty()) userId_ = Game().PlayerPrefsManager->GetString(PlayerPrefsConst::UID, "");
    return userId_;
}

RequestBuilder& RequestBuilder::Put() {
    isPut_ = true;
    return *this;
}

RequestBuilder& RequestBuilder::Get() {
    isPut_ = false;
    return *this;
}

RequestBuilder& RequestBuilder::SetSync(bool enable) {
    enableSync_ = enable;
    return *this;
}

RequestBuilder& RequestBuilder::SetEndPoint(std::string_view endPoint, std::optional<bool> isSigned) {
    serverEndPoint_ = endPoint;
    isSigned_ = isSigned.value_or(isSigned_);
    return *this;
}

RequestModel RequestBuilder::CreateRequest(std::string_view endPoint) {
    return SetEndPoint(endPoint, true).DuplicateRequest(data_);
}

RequestModel RequestBuilder::CreateNotSignRequest(std::string_view endPoint) {
    return SetEndPoint(endPoint, false).DuplicateRequest(data_);
}

RequestModel RequestBuilder::DuplicateRequest(const std::string& payload) const {
    // A new type starts at 0, so its first request gets index 1. The builder's own payload type
    // counts, even when other data is passed in.
    const int index = ++Engine::Service<RequestCounters>().ByPayloadType[payloadType_];
    return RequestModel(std::make_shared<RequestBuilder>(*this), index, payload);
}

}  // namespace Core
