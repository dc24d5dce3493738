/*
 * Reads single JSON values under strict or lenient rules, and gives floats, vectors, colours and
 * rectangles their JSON forms. Readers form a chain: each child points to its parent and holds its
 * key or index, and Path() walks that chain when something fails. Expect and Fail turn a mismatch
 * into a DataError with the place in front. Nothing of the document is copied on the way down, so
 * the Json, the rules and the parent readers must stay alive while a child is used.
 */
#include "engine/reflect/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/FromChars.h"

namespace Engine {
namespace {

constexpr size_t kShownValueLength = 60;
// 2^63, the first double above the int64_t range. INT64_MAX itself has no exact double, so the
// test against this bound is a strict "less than".
constexpr double kInt64Bound = 0x1p63;
constexpr float kChannelMax = 255;

// The value must hold a string, so callers check first. The view points into the document.
std::string_view TextOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

// Goes through the float converter so that parts of a vector get the same short digits as a lone
// float.
Json Numbers(std::initializer_list<float> numbers) {
    Json list = Json::array();
    for (const float number : numbers) list.push_back(JsonConverter<float>::Write(number));
    return list;
}

float FloatOf(const JsonReader& in) {
    const double number = in.Number();
    // Must come before the cast, which is undefined for a double beyond float's range, such as
    // 1e39.
    if (std::abs(number) > std::numeric_limits<float>::max()) in.Fail("the number is out of range");
    return static_cast<float>(number);
}

}  // namespace

// Empty parts are skipped. With a place and a path the message reads like "place: Items[2].Size:
// problem".
void JsonReader::Fail(std::string_view problem) const {
    std::string message;
    for (const std::string& part : {rules_->Place, Path()}) {
        if (!part.empty()) message += part + ": ";
    }
    throw DataError(message.append(problem));
}

// Strict takes a real boolean and nothing else. Lenient also takes numbers, where anything but 0
// is true, and the four spellings below; the text "1" fails.
bool JsonReader::Bool() const {
    if (value_->is_boolean()) return value_->get<bool>();
    Expect(!rules_->Strict, "true or false");
    if (value_->is_number()) return Number() != 0;
    if (*value_ == "true" || *value_ == "True") return true;
    Expect(*value_ == "false" || *value_ == "False", "true or false");
    return false;
}

int64_t JsonReader::Integer(int64_t min, int64_t max) const {
    std::optional<int64_t> whole;
    // Texts are taken even when strict, because map keys arrive here as texts.
    if (value_->is_string()) {
        whole = FromChars<int64_t>(TextOf(*value_));
    } else if (value_->is_number_integer()) {
        // An unsigned value above INT64_MAX would wrap to a negative one in get<int64_t>().
        const bool fits = !value_->is_number_unsigned() || value_->get<uint64_t>() <= INT64_MAX;
        if (fits) whole = value_->get<int64_t>();
    } else {
        const double number = Number();
        const double rounded = std::nearbyint(number);
        // Lenient rounds 2.6 to 3; strict takes 2.0 but refuses 2.6. The bound is tested before
        // the cast, which is undefined outside the range.
        const bool fits = std::abs(rounded) < kInt64Bound && (rounded == number || !rules_->Strict);
        if (fits) whole = static_cast<int64_t>(rounded);
    }
    Expect(whole.has_value(), "a whole number");
    if (*whole < min || *whole > max) Fail(fmt::format("{} is outside {} to {}", *whole, min, max));
    return *whole;
}

// Unsigned numbers and texts are read directly, since values above INT64_MAX would not pass
// through Integer. The rest, such as fractions, booleans and negative numbers, goes there to be
// converted or refused.
uint64_t JsonReader::Unsigned(uint64_t max) const {
    std::optional<uint64_t> whole;
    if (value_->is_number_unsigned()) whole = value_->get<uint64_t>();
    if (value_->is_string()) whole = FromChars<uint64_t>(TextOf(*value_));
    if (!whole) whole = Integer(0, INT64_MAX);
    if (*whole > max) Fail(fmt::format("{} is outside 0 to {}", *whole, max));
    return *whole;
}

double JsonReader::Number() const {
    if (value_->is_number()) return value_->get<double>();
    if (value_->is_boolean() && !rules_->Strict) return value_->get<bool>() ? 1 : 0;
    const auto parsed = value_->is_string() ? FromChars<double>(TextOf(*value_)) : std::nullopt;
    // A text that parses to infinity or NaN is refused too.
    Expect(parsed && std::isfinite(*parsed), "a number");
    return *parsed;
}

std::string JsonReader::Text() const {
    if (value_->is_string()) return std::string(TextOf(*value_));
    // In content a fraction must be quoted, since 1.50 would come out as "1.5".
    const bool converts = rules_->Strict ? value_->is_number_integer() : value_->is_number() || value_->is_boolean();
    Expect(converts, "a text");
    return value_->dump();
}

std::vector<JsonReader> JsonReader::Items() const {
    Expect(value_->is_array(), "a list");
    std::vector<JsonReader> items;
    items.reserve(value_->size());
    // The size before the push is the item's index.
    for (const Json& item : value_->get_ref<const Json::array_t&>()) items.push_back(Child(item, {}, items.size()));
    return items;
}

std::vector<JsonReader> JsonReader::Items(size_t min, size_t max) const {
    if (!value_->is_array() || value_->size() < min || value_->size() > max) {
        // Throws without fail here; the texts are formatted only once the check has failed.
        Expect(false, min == max ? fmt::format("a list of {}", min) : fmt::format("a list of {} to {}", min, max));
    }
    return Items();
}

std::vector<JsonReader> JsonReader::Members() const {
    Expect(value_->is_object(), "a map");
    std::vector<JsonReader> members;
    members.reserve(value_->size());
    for (const auto& [key, value] : value_->get_ref<const Json::object_t&>()) members.push_back(Child(value, key, 0));
    return members;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    Expect(value_->is_object(), "a map");
    for (const auto& [candidate, value] : value_->get_ref<const Json::object_t&>()) {
        // Passes on the document's own key, not the caller's, because the child keeps a view that
        // may outlive the caller's string.
        if (candidate == key) return Child(value, candidate, 0);
    }
    return std::nullopt;
}

// A member that is present but null counts as found.
JsonReader JsonReader::Member(std::string_view key) const {
    const std::optional<JsonReader> member = Find(key);
    if (!member) Fail(fmt::format("'{}' is missing", key));
    return *member;
}

void JsonReader::AllowOnly(const std::vector<std::string_view>& known) const {
    // Comes before the strict test, so even a class without fields refuses a value that is no map
    // when lenient.
    Expect(value_->is_object(), "a map");
    if (!rules_->Strict) return;
    for (const JsonReader& member : Members()) {
        if (std::ranges::find(known, member.Key()) != known.end()) continue;
        member.Fail(fmt::format("unknown field (known: {})", fmt::join(known, ", ")));
    }
}

// The parent, key and index are kept, so the path stays the same. The given value must outlive the
// new reader.
JsonReader JsonReader::With(const Json& value) const {
    JsonReader other = *this;
    other.value_ = &value;
    return other;
}

JsonReader JsonReader::Child(const Json& value, std::string_view key, size_t index) const {
    JsonReader child(value, *rules_);
    child.parent_ = this;
    child.key_ = key;
    child.index_ = index;
    return child;
}

void JsonReader::Expect(bool holds, std::string_view what) const {
    if (holds) return;
    // Escaping to ASCII means the cut below cannot split a character, and the replace handler
    // keeps invalid UTF-8 from throwing a different error.
    const std::string shown = value_->dump(-1, ' ', true, Json::error_handler_t::replace);
    Fail(fmt::format("expected {}, found {}", what, shown.substr(0, kShownValueLength)));
}

// The root has no path, and a key directly below it gets no leading dot: "Items", then "Items[2]",
// then "Items[2].Size".
std::string JsonReader::Path() const {
    if (!parent_) return {};
    const std::string above = parent_->Path();
    if (parent_->value_->is_array()) return fmt::format("{}[{}]", above, index_);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key_);
}

void JsonConverter<Vec2>::Read(const JsonReader& in, Vec2& vector) {
    if (in.Value().is_number()) {
        vector = Vec2(FloatOf(in));
        return;
    }
    const auto items = in.Items(2, 2);
    vector = {FloatOf(items[0]), FloatOf(items[1])};
}

Json JsonConverter<Vec2>::Write(Vec2 vector) {
    return Numbers({vector.x, vector.y});
}

void JsonConverter<Vec3>::Read(const JsonReader& in, Vec3& vector) {
    if (in.Value().is_number()) {
        vector = {Vec2(FloatOf(in)), vector.z};
        return;
    }
    const auto items = in.Items(2, 3);
    // [4, 5] read over (1, 2, 3) gives (4, 5, 3).
    vector = {FloatOf(items[0]), FloatOf(items[1]), items.size() == 3 ? FloatOf(items[2]) : vector.z};
}

Json JsonConverter<Vec3>::Write(Vec3 vector) {
    return Numbers({vector.x, vector.y, vector.z});
}

void JsonConverter<Color>::Read(const JsonReader& in, Color& color) {
    // A value of another kind becomes an empty text, so it gets the colour message below and not
    // the one from Text().
    const std::string text = in.Value().is_string() ? in.Text() : "";
    const auto parsed = text.starts_with('#') ? ColorFromHex(std::string_view(text).substr(1)) : std::nullopt;
    if (!parsed) in.Fail(R"(expected a colour in quotes, "#rrggbb" or "#rrggbbaa")");
    color = *parsed;
}

Json JsonConverter<Color>::Write(Color color) {
    // Clamping keeps each channel within two hex digits. 0.5 becomes 127.5, rounds to 128 and is
    // written as 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * kChannelMax); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

void JsonConverter<Rect>::Read(const JsonReader& in, Rect& rect) {
    const auto items = in.Items(4, 4);
    rect = Rect::FromSize({FloatOf(items[0]), FloatOf(items[1])}, {FloatOf(items[2]), FloatOf(items[3])});
}

Json JsonConverter<Rect>::Write(const Rect& rect) {
    return Numbers({rect.Min.x, rect.Min.y, rect.Size().x, rect.Size().y});
}

void JsonConverter<float>::Read(const JsonReader& in, float& number) {
    number = FloatOf(in);
}

Json JsonConverter<float>::Write(float number) {
    // The shortest text of the float is parsed again as a double, the type Json stores, so 0.1f is
    // held as 0.1. If the text does not parse, the plain number is used.
    return FromChars<double>(fmt::to_string(number)).value_or(number);
}

}  // namespace Engine
