#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Json.h"

namespace Engine {

class ContentScope;

/// How a document is read.
struct ReadRules {
    /// Content is strict: an unknown key or a value of the wrong kind is an error. The wire is lenient: unknown keys
    /// are skipped, and numbers, booleans and texts convert into each other.
    bool Strict = false;
    /// What an error message starts with, such as the file.
    std::string Place;
    /// What the names of objects and assets mean here. The wire has none.
    ContentScope* Scope = nullptr;
};

/// One value of a document being read. It knows its place, so every failure is a DataError that says where.
/// A reader must not outlive the one it came from.
class JsonReader {
public:
    JsonReader(const Json& value, const ReadRules& rules) : value_(&value), rules_(&rules) {}

    const Json& Value() const { return *value_; }
    const ReadRules& Rules() const { return *rules_; }
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Reads into any supported type; what the value does not mention stays as it is. These three need JsonMapping.h.
    template <class T>
    void Read(T& target) const;
    template <class T>
    T As() const;
    /// Reads a described class field by field, even if it has a converter: the long form of a shorthand.
    template <class T>
    void ReadFields(T& target) const;

    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    uint64_t Unsigned(uint64_t max) const;
    double Number() const;
    std::string Text() const;

    std::vector<JsonReader> Items() const;
    /// Fails unless there are `min` to `max` items.
    std::vector<JsonReader> Items(size_t min, size_t max) const;
    std::vector<JsonReader> Members() const;
    std::optional<JsonReader> Find(std::string_view key) const;
    /// Fails when the member is missing.
    JsonReader Member(std::string_view key) const;
    /// The key of a reader that came from Members().
    std::string_view Key() const { return key_; }
    /// When strict, fails on any member whose key is not among `known`.
    void AllowOnly(const std::vector<std::string_view>& known) const;

    /// A reader of another value that reports this one's place.
    JsonReader With(const Json& value) const;

private:
    JsonReader Child(const Json& value, std::string_view key, size_t index) const;
    void Expect(bool holds, std::string_view what) const;
    std::string Path() const;

    const Json* value_;
    const ReadRules* rules_;
    const JsonReader* parent_ = nullptr;
    std::string_view key_;
    size_t index_ = 0;
};

/// [x, y], or one number for both.
template <>
struct JsonConverter<Vec2> {
    static void Read(const JsonReader& in, Vec2& vector);
    static Json Write(Vec2 vector);
};

/// [x, y, z]. With [x, y], or one number for both, z stays as it is.
template <>
struct JsonConverter<Vec3> {
    static void Read(const JsonReader& in, Vec3& vector);
    static Json Write(Vec3 vector);
};

/// "#rrggbb" or "#rrggbbaa".
template <>
struct JsonConverter<Color> {
    static void Read(const JsonReader& in, Color& color);
    static Json Write(Color color);
};

/// [left, bottom, width, height].
template <>
struct JsonConverter<Rect> {
    static void Read(const JsonReader& in, Rect& rect);
    static Json Write(const Rect& rect);
};

/// Written with the fewest digits that read back the same: 0.1, not 0.10000000149011612.
template <>
struct JsonConverter<float> {
    static void Read(const JsonReader& in, float& number);
    static Json Write(float number);
};

}  // namespace Engine
