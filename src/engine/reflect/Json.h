#pragma once

#include <stdexcept>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// A JSON value whose objects keep their members in order. JsonMapping.h turns classes into it and back.
using Json = nlohmann::ordered_json;

class JsonReader;

/// A value that does not fit its field, or a mistake in content. The message starts with the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Specialise this for a type with a JSON form of its own, such as a wrapper or a shorthand. Either function may be
/// left out, and that direction then works as usual.
///
///     template <>
///     struct Engine::JsonConverter<Price> {
///         static void Read(const JsonReader& in, Price& price);
///         static Json Write(const Price& price);
///     };
///
/// Declare it in the type's own header, so that every user of the type sees it.
template <class T>
struct JsonConverter {};

}  // namespace Engine
