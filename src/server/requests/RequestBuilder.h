#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "server/requests/RequestModel.h"
#include "server/requests/ServerEndPoints.h"

namespace Core {

/// The usual payload: it names a slot, a feature or an offer.
struct PromoIdModel {
    std::string PromoId;
    std::string SlotId;

    BOOST_DESCRIBE_CLASS(PromoIdModel, (), (PromoId, SlotId), (), ())
};

/// Makes requests out of a payload, an endpoint and three switches, which stay set for later requests:
///
///     RequestBuilder::PromoId(id).SetSync(true).CreateRequest(ServerEndPoints::UserData)
///         .SendRequest<OfferData>(Bind(this, &Loader::OnData), Bind(this, &Loader::OnError));
class RequestBuilder {
public:
    /// The payload is the empty text.
    RequestBuilder();
    /// A text travels as a JSON string, quotes and all.
    template <class Payload>
    explicit RequestBuilder(const Payload& payload)
        : data_(Serializer::ServerSerialize(payload, true)), payloadType_(typeid(Payload)) {}

    static RequestBuilder PromoId(const std::string& promoId);

    const std::string& ServerEndPoint() const { return serverEndPoint_; }
    bool IsSigned() const { return isSigned_; }
    bool IsPut() const { return isPut_; }
    bool IsSyncEnabled() const { return enableSync_; }
    /// The stored user id. Once there has been one, the builder sticks to it.
    const std::string& UserId();

    /// Updates: the URL ends in "/put".
    RequestBuilder& Put();
    RequestBuilder& Get();
    /// The answer model will be watched by the synchronisation service, and 404 gives an empty one.
    RequestBuilder& SetSync(bool enable);
    RequestBuilder& SetEndPoint(std::string_view endPoint, std::optional<bool> isSigned = {});

    RequestModel CreateRequest(std::string_view endPoint);
    RequestModel CreateNotSignRequest(std::string_view endPoint);
    /// A request with the present endpoint and switches, for other data: JSON text as it stands, or a model.
    RequestModel DuplicateRequest(const std::string& payload) const;
    template <class Model>
        requires(!std::convertible_to<Model, std::string>)
    RequestModel DuplicateRequest(const Model& model) const {
        return DuplicateRequest(Serializer::ServerSerialize(model, true));
    }

private:
    std::string data_;
    std::type_index payloadType_;  // requests are numbered by it
    std::string userId_;
    std::string serverEndPoint_;
    bool isSigned_ = true;
    bool isPut_ = false;
    bool enableSync_ = false;
};

}  // namespace Core
