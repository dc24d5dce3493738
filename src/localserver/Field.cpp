/*
 * Gives checked access to parsed JSON. A Field pairs a pointer to a value with the path that leads
 * to it, and moving to a member or an item extends that path. The getters test type and range and
 * report a mismatch through Require, which throws BadData with the path in front. Pick and the
 * shape checks build on the getters to test whole objects by a list of rules. The JSON has to
 * outlive its fields and the text references taken from them.
 */
#include "localserver/Field.h"

#include <map>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

// Copying and writing JSON recurse, so a request could otherwise overflow the stack.
constexpr int kMaxDepth = 32;
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

// Declared ahead because the list shapes go through CheckEach, which calls back for each item.
void Check(const Field& field, Shape shape);

void CheckEach(const Field& list, Shape shape) {
    for (const Field& item : list.Items()) Check(item, shape);
}

// The getters are called for the exception they throw on a mismatch; their results are dropped.
void Check(const Field& field, Shape shape) {
    switch (shape) {
        case Shape::Bool: field.Bool(); break;
        case Shape::Int: field.Int(); break;
        case Shape::Amount: field.Amount(); break;
        case Shape::Fraction: field.Number(0, 1); break;
        case Shape::Text: field.Text(); break;
        case Shape::Object: field.Object(); break;
        case Shape::Ints: CheckEach(field, Shape::Int); break;
        case Shape::Amounts: CheckEach(field, Shape::Amount); break;
        case Shape::Texts: CheckEach(field, Shape::Text); break;
    }
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& source) {
    try {
        // The callback runs during parsing, so a document that is too deep is given up before it
        // is complete. Returning true keeps the value.
        return Json::parse(text, [&](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw BadData(source + " is nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw BadData(fmt::format("{} is not JSON: {}", source, error.what()));
    }
}

// A missing member throws, but one that is null is returned as a field. A member `Bets` of
// `bets.json.X` gets the path `bets.json.X.Bets`.
Field Field::operator[](const std::string& member) const {
    const auto found = Object().find(member);
    if (found == value_->end()) throw BadData(fmt::format("{}.{} is missing", path_, member));
    return {*found, fmt::format("{}.{}", path_, member)};
}

// Treats null like absence. Callers that must refuse an explicit null need a type check besides,
// such as the one in Pick.
std::optional<Field> Field::Find(const std::string& member) const {
    if (!Object().contains(member) || value_->at(member).is_null()) return std::nullopt;
    return (*this)[member];
}

std::vector<Field> Field::Items() const {
    Require(value_->is_array(), "must be an array");
    std::vector<Field> items;
    // The size before the insertion is the index of the item, so paths run from [0] upward.
    for (const Json& item : *value_) items.emplace_back(item, fmt::format("{}[{}]", path_, items.size()));
    return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
    std::vector<std::pair<std::string, Field>> members;
    for (const auto& member : Object().items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Field::Bool() const {
    Require(value_->is_boolean(), "must be true or false");
    return value_->get<bool>();
}

int32_t Field::Int(int32_t min, int32_t max) const {
    // The limits are 32-bit values, so the cast cannot lose anything.
    return static_cast<int32_t>(Integer(min, max));
}

int64_t Field::Amount() const {
    return Integer(0, kInt64Max);
}

double Field::Number(double min, double max) const {
    // The type test comes first because comparing JSON of another type with a number goes by the
    // order of types, not by value.
    if (!value_->is_number() || *value_ < min || *value_ > max) {
        Require(false, fmt::format("must be a number from {} to {}", min, max));
    }
    return value_->get<double>();
}

// The reference points into the document itself, so no text is copied.
const std::string& Field::Text() const {
    Require(value_->is_string(), "must be a text");
    return value_->get_ref<const std::string&>();
}

const std::string& Field::Name() const {
    Require(!Text().empty(), "must not be empty");
    return Text();
}

const std::string& Field::Matching(const char* pattern, std::string_view description) const {
    // A pattern is made ready once for each thread that matches against it.
    thread_local std::map<std::string, std::regex, std::less<>> ready;
    // The transparent comparison lets the pattern be looked up without building a string. The
    // whole text has to match, not a part of it.
    auto found = ready.find(pattern);
    if (found == ready.end()) found = ready.emplace(pattern, std::regex(pattern)).first;
    if (!std::regex_match(Text(), found->second)) Require(false, fmt::format("must be {}", description));
    return Text();
}

const Json& Field::Object() const {
    Require(value_->is_object(), "must be an object");
    return *value_;
}

void Field::Require(bool condition, std::string_view complaint) const {
    if (!condition) throw BadData(fmt::format("{} {}", path_, complaint));
}

int64_t Field::Integer(int64_t min, int64_t max) const {
    // Numbers above the signed 64-bit maximum are stored as unsigned and would turn negative when
    // converted, so 9223372036854775808 is refused here. A number with a fraction part, even 1.0,
    // is not an integer either.
    const bool fits =
        value_->is_number_unsigned() ? value_->get<uint64_t>() <= uint64_t{kInt64Max} : value_->is_number_integer();
    const int64_t number = fits ? value_->get<int64_t>() : 0;
    if (!fits || number < min || number > max) {
        Require(false, fmt::format("must be a whole number from {} to {}", min, max));
    }
    return number;
}

// Copies the listed members that are present, after checking them. Absent members are skipped and
// unlisted ones ignored, so neither causes an error here; null passes only where the rule is
// Nullable.
Json Pick(const Field& object, std::initializer_list<MemberRule> rules) {
    Json picked = Json::object();
    for (const MemberRule& rule : rules) {
        if (!object.Object().contains(rule.Name)) continue;
        const Field member = object[rule.Name];
        if (!rule.Nullable || !member.Value().is_null()) Check(member, rule.Is);
        picked[rule.Name] = member.Value();
    }
    return picked;
}

}  // namespace LocalServer
