#pragma once

// Include this in .cpp files only: it brings the whole JSON mapping.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Event.h"
#include "engine/reflect/JsonMapping.h"

namespace Core {
class BaseUserData;
}

/// Models to JSON text and back. Every failure is logged on the channel "JSON".
namespace Core::Serializer {

/// Raised by a critical failure just before it is rethrown. The game core takes it for a lost connection.
Event<>& OnCriticalFailure();

namespace Detail {

enum class OnFailure { GiveNothing, GiveItsName, Rethrow };

struct Options {
    bool Enveloped = false;
    OnFailure Failure = OnFailure::GiveNothing;
};

template <class T>
constexpr Options ForServer(bool critical) {
    static_assert(!Engine::Detail::Nullable<T>, "Pass the model itself, so that its class decides on the envelope.");
    return {std::is_base_of_v<BaseUserData, T>, critical ? OnFailure::Rethrow : OnFailure::GiveItsName};
}

std::string WriteText(const std::type_info& type, Options options, const std::function<Engine::Json()>& write);
void ReadText(const std::type_info& type, Options options, std::string_view text,
              const std::function<void(const Engine::Json&)>& read);

template <class T>
std::string Write(const T& data, Options options) {
    return WriteText(typeid(T), options, [&] { return Engine::ToJson(data); });
}

template <class T>
std::shared_ptr<T> Read(std::string_view text, Options options) {
    std::shared_ptr<T> model;
    ReadText(typeid(T), options, text, [&](const Engine::Json& json) { Engine::FromJson(json, model); });
    return model;
}

}  // namespace Detail

/// Compact JSON; empty on failure. The fields written are those of `T`, unless its `JsonConverter` looks further.
template <class T>
std::string Serialize(const T& data) {
    return Detail::Write(data, {});
}

/// Null on failure, and for a text that is empty or "null".
template <class T>
std::shared_ptr<T> Deserialize(std::string_view data) {
    return Detail::Read<T>(data, {});
}

// For the server, a `BaseUserData` travels in an envelope: {"Id":..., "PromoId":..., "JsonValue":{the model}}.
// A `critical` failure raises `OnCriticalFailure` and is rethrown.

/// A failure that is not critical gives the exception's name in square brackets.
template <class T>
std::string ServerSerialize(const T& data, bool critical) {
    return Detail::Write(data, Detail::ForServer<T>(critical));
}

/// An envelope without a value gives a fresh model; its ids win over the model's own. A failure that is not critical
/// gives null.
template <class T>
std::shared_ptr<T> ServerDeserialize(std::string_view data, bool critical) {
    return Detail::Read<T>(data, Detail::ForServer<T>(critical));
}

}  // namespace Core::Serializer
