#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace LocalServer {

using Json = nlohmann::ordered_json;

inline constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

/// A mistake in a request's data or in a data file. Its text names the member.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `BadData`, naming `source`, for a text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text, const std::string& source);

/// A view of untrusted JSON that knows where it stands: a read gives what it asks for or throws `BadData`, such as
/// "prices.json[2].Price must be a number". The document has to outlive it.
class Field {
public:
    Field(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    Field operator[](const std::string& member) const;

    /// Nothing for a member that is missing or null.
    std::optional<Field> Find(const std::string& member) const;

    std::vector<Field> Items() const;
    std::vector<std::pair<std::string, Field>> Members() const;

    bool Bool() const;
    int32_t Int(int32_t min = kInt32Min, int32_t max = kInt32Max) const;
    int64_t Amount() const;  // 64 bits, not negative
    double Number(double min, double max) const;
    const std::string& Text() const;
    const std::string& Name() const;  // a text that is not empty
    const std::string& Matching(const char* pattern, std::string_view description) const;
    const Json& Object() const;
    const Json& Value() const { return *value_; }

    /// Throws "<path> <complaint>" unless the condition holds.
    void Require(bool condition, std::string_view complaint) const;

private:
    int64_t Integer(int64_t min, int64_t max) const;

    const Json* value_;
    std::string path_;
};

/// What a member has to be, for objects that are checked and passed on rather than read.
enum class Shape { Bool, Int, Amount, Fraction, Text, Object, Ints, Amounts, Texts };

struct MemberRule {
    const char* Name;
    Shape Is;
    bool Nullable = false;
};

/// The members of `object` that the rules name, each checked. None has to be there; others are left out.
Json Pick(const Field& object, std::initializer_list<MemberRule> rules);

}  // namespace LocalServer
