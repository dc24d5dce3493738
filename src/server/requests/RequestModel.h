#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/Routine.h"
#include "server/requests/ServerError.h"
#include "server/sync/BaseServerModel.h"
#include "util/json/Serializer.h"

namespace Core {

class RequestBuilder;

/// Where a request goes.
struct BaseUrlBuilder {
    std::string ToString() const { return Host + Method; }

    std::string Host;    ///< Ends in a slash.
    std::string Method;  ///< The endpoint, with "/put" for an update.
};

/// Gets the answer as a `T`, or null when its body was empty.
template <class T>
using OnAnswer = Callback<void(std::shared_ptr<T>)>;

/// One call to the game server, made by a `RequestBuilder`. It ends in exactly one of its two callbacks, unless a
/// relogin comes first. Without an error callback a failure opens the game core's popup.
class RequestModel {
public:
    RequestModel(std::shared_ptr<RequestBuilder> builder, int index, std::string data);

    // Sending

    template <class T>
    void SendRequest(OnAnswer<T> callback, OnRequestError onError = {}) {
        Expect<T>(std::move(callback), std::move(onError)).Send();
    }
    /// For a caller that needs no answer.
    void SendRequest(Callback<void()> callback = {}, OnRequestError onError = {});
    /// For a caller that reads the answer's body itself.
    void SendForText(Callback<void(const std::string&)> callback, OnRequestError onError);

    /// A routine for an action queue: it sends when it is started and ends after the callback.
    template <class T>
    Routine GetSendEnumerator(OnAnswer<T> callback, OnRequestError onError = {}) {
        return Expect<T>(std::move(callback), std::move(onError)).AsRoutine();
    }
    Routine GetSendEnumerator(Callback<void()> callback = {}, OnRequestError onError = {});

    /// Set it before sending. It gets the body of a successful answer that a relogin keeps from the two callbacks,
    /// before the new login is sent. Nothing of the old game is left by then.
    Callback<void(const std::string&)> OnLateAnswer;
    /// The same for a failure, a timeout too.
    Callback<void()> OnLateFailure;

    // Content

    int Index() const { return index_; }
    const BaseUrlBuilder& Url() const { return url_; }
    /// The payload's JSON text.
    const std::string& Data() const { return data_; }
    /// Throws once the body has been built.
    void SetData(std::string data);
    template <class T>
    void SerializeData(const T& model) {
        SetData(Serializer::ServerSerialize(model, true));
    }
    /// The HTTP body: a signed form, or the bare JSON text. It is built at the first call.
    const std::string& FormBytePayload();

    // Outcomes, for the connector

    /// Reads `response`, which throws when it cannot be read, and gives the call that hands it to the success callback.
    std::function<void()> DeserializeData(const std::string& response) const { return read_(*this, response); }
    void CallError(ServerError error, const OnLoadingFailed& onLoadingFailed) const;

private:
    template <class T>
    RequestModel& Expect(OnAnswer<T> callback, OnRequestError onError) {
        onError_ = std::move(onError);
        hasSuccessCallback_ = !callback.IsEmpty();
        read_ = [callback](const RequestModel& request, const std::string& response) -> std::function<void()> {
            const auto model = response.empty() ? nullptr : Serializer::ServerDeserialize<T>(response, true);
            if constexpr (std::derived_from<T, SyncModel>) {
                // A model that nobody is left to receive would be watched for ever.
                if (model && (callback || callback.IsEmpty())) request.Adopt(model);
            }
            return [callback, model] { callback(model); };
        };
        return *this;
    }
    RequestModel& ExpectNothing(Callback<void()> callback, OnRequestError onError);

    void Send() const;
    Routine AsRoutine() const;
    void Adopt(const std::shared_ptr<SyncModel>& model) const;
    std::string SignedForm() const;

    std::shared_ptr<RequestBuilder> builder_;  // handed on to the answer model
    int index_;
    bool dontSync_;
    BaseUrlBuilder url_;
    std::string data_;
    std::optional<std::string> bytePayload_;

    std::function<std::function<void()>(const RequestModel&, const std::string&)> read_;
    bool hasSuccessCallback_ = false;
    OnRequestError onError_;
};

}  // namespace Core
