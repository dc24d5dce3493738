#include "util/json/JSONNode.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <variant>

#include "engine/base/Log.h"
#include "util/text/Parse.h"
#include "util/text/StringUtils.h"

namespace Vornix {
namespace {

using Elements = std::vector<JSONNode>;
using Member = std::pair<std::string, JSONNode>;
using Members = std::vector<Member>;

Members::iterator FindMember(Members& members, std::string_view key) {
    return std::ranges::find(members, key, &Member::first);
}

bool IsWithin(const auto* children, int index) {
    return children && index >= 0 && index < std::ssize(*children);
}

/// A random (version 4) GUID. It avoids the engine's random source, which belongs to the main thread.
std::string NewGuid() {
    std::random_device random;
    const auto bits = [&](int count) { return random() >> (32 - count); };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

template <class T>
T FromText(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return !text.empty() && Core::StringUtils::ToLower(Core::Trim(text)) != "false";
    } else {
        const T number = Core::ParseNumber<T>(text).value_or(0);
        return std::isfinite(number) ? number : 0;
    }
}

}  // namespace

struct JSONNode::Node {
    struct Placeholder {
        std::weak_ptr<Node> Parent;      // weak, since a placeholder may be stored in its own parent
        std::optional<std::string> Key;  // none for a position in an array
    };

    // In the order of `Kind`, from `Blank` on.
    std::variant<std::monostate, Placeholder, std::string, Elements, Members> Content;
};

template <class Content>
Content* JSONNode::As() const {
    return node_ ? std::get_if<Content>(&node_->Content) : nullptr;
}

JSONNode::JSONNode(std::string text) : node_(std::make_shared<Node>(Node{std::move(text)})) {}

JSONNode::JSONNode(Kind kind) : node_(std::make_shared<Node>()) {
    if (kind == Kind::Array) node_->Content = Elements();
    if (kind == Kind::Object) node_->Content = Members();
}

JSONNode JSONNode::Blank() {
    return JSONNode(Kind::Blank);
}

JSONNode::Kind JSONNode::GetKind() const {
    return node_ ? static_cast<Kind>(static_cast<size_t>(Kind::Blank) + node_->Content.index()) : Kind::Null;
}

JSONNode::operator bool() const {
    return node_ && !As<Node::Placeholder>();
}

JSONNode JSONNode::PlaceholderFor(std::optional<std::string> key) const {
    JSONNode placeholder = Blank();
    placeholder.node_->Content = Node::Placeholder{node_, std::move(key)};
    return placeholder;
}

void JSONNode::Fill(JSONNode value) const {
    auto& [weakParent, key] = *As<Node::Placeholder>();
    JSONNode parent;
    parent.node_ = std::exchange(weakParent, {}).lock();
    if (parent) return parent.Add(key.value_or(""), std::move(value));
    Engine::Log::Error("JSONNode set null key: {}, value {}", key.value_or("is null (array)"), value.Value());
}

JSONNode JSONNode::operator[](std::string_view key) const {
    if (auto* members = As<Members>()) {
        const auto member = FindMember(*members, key);
        return member != members->end() ? member->second : PlaceholderFor(std::string(key));
    }
    if (As<Node::Placeholder>()) return PlaceholderFor(std::string(key));
    return As<Elements>() ? PlaceholderFor(std::nullopt) : JSONNode();
}

JSONNode JSONNode::operator[](int index) const {
    if (const auto* members = As<Members>(); IsWithin(members, index)) return (*members)[index].second;
    if (const auto* elements = As<Elements>(); IsWithin(elements, index)) return (*elements)[index];
    return As<Elements>() || As<Node::Placeholder>() ? PlaceholderFor(std::nullopt) : JSONNode();
}

int JSONNode::Count() const {
    if (const auto* members = As<Members>()) return static_cast<int>(members->size());
    if (const auto* elements = As<Elements>()) return static_cast<int>(elements->size());
    return 0;
}

bool JSONNode::IsEmpty() const {
    return Count() == 0 && Value().empty();
}

std::vector<JSONNode> JSONNode::Childs() const {
    Elements children;
    for (int i = 0; i < Count(); ++i) children.push_back((*this)[i]);
    return children;
}

bool JSONNode::Contains(const JSONNode& item) const {
    const auto* elements = As<Elements>();
    return elements && std::ranges::find(*elements, item.Value(), &JSONNode::Value) != elements->end();
}

void JSONNode::Add(std::string_view key, JSONNode item) {
    if (auto* elements = As<Elements>()) {
        elements->push_back(std::move(item));
    } else if (auto* members = As<Members>()) {
        std::string name = key.empty() ? NewGuid() : std::string(key);
        if (const auto member = FindMember(*members, name); member != members->end()) {
            member->second = std::move(item);
        } else {
            members->emplace_back(std::move(name), std::move(item));
        }
    } else if (As<Node::Placeholder>()) {
        JSONClass object;
        object.Add(key, std::move(item));
        Fill(object);
    }
}

void JSONNode::Add(JSONNode item) {
    if (!As<Node::Placeholder>()) return Add("", std::move(item));
    JSONArray array;
    array.Add(std::move(item));
    Fill(array);
}

void JSONNode::Set(int index, JSONNode item) {
    if (auto* members = As<Members>()) {
        if (IsWithin(members, index)) (*members)[index].second = std::move(item);
    } else if (auto* elements = As<Elements>(); IsWithin(elements, index)) {
        (*elements)[index] = std::move(item);
    } else {
        Add(std::move(item));
    }
}

JSONNode JSONNode::Remove(std::string_view key) {
    auto* members = As<Members>();
    return members ? Remove(static_cast<int>(FindMember(*members, key) - members->begin())) : JSONNode();
}

JSONNode JSONNode::Remove(int index) {
    if (index < 0 || index >= Count()) return {};
    JSONNode removed = (*this)[index];
    if (auto* members = As<Members>()) members->erase(members->begin() + index);
    if (auto* elements = As<Elements>()) elements->erase(elements->begin() + index);
    return removed;
}

JSONNode JSONNode::RemoveNode(const JSONNode& node) {
    for (int i = 0; i < Count(); ++i) {
        if ((*this)[i].node_ == node.node_) return Remove(i);
    }
    return As<Members>() ? JSONNode() : node;
}

template <class Typed, class Content>
std::optional<Typed> JSONNode::AsContainer() const {
    if (As<Content>()) return Typed(*this);
    if (!As<Node::Placeholder>()) return std::nullopt;
    Typed made;
    Fill(made);
    return made;
}

std::optional<JSONArray> JSONNode::AsArray() const {
    return AsContainer<JSONArray, Elements>();
}

std::optional<JSONClass> JSONNode::AsObject() const {
    return AsContainer<JSONClass, Members>();
}

std::string JSONNode::Value() const {
    const auto* text = As<std::string>();
    return text ? *text : std::string();
}

void JSONNode::SetValue(std::string text) {
    if (auto* own = As<std::string>()) *own = std::move(text);
}

template <class T>
T JSONNode::Read() const {
    if (As<Node::Placeholder>()) Fill(JSONData(T{}));
    return FromText<T>(Value());
}

template <class T>
void JSONNode::Write(T value) {
    if (As<Node::Placeholder>()) return Fill(JSONData(value));
    SetValue(JSONData(value).Value());
}

// clang-format off
int32_t JSONNode::AsInt() const { return Read<int32_t>(); }
int64_t JSONNode::AsLong() const { return Read<int64_t>(); }
float JSONNode::AsFloat() const { return Read<float>(); }
double JSONNode::AsDouble() const { return Read<double>(); }
bool JSONNode::AsBool() const { return Read<bool>(); }

void JSONNode::SetAsInt(int32_t value) { Write(value); }
void JSONNode::SetAsLong(int64_t value) { Write(value); }
void JSONNode::SetAsFloat(float value) { Write(value); }
void JSONNode::SetAsDouble(double value) { Write(value); }
void JSONNode::SetAsBool(bool value) { Write(value); }
// clang-format on

JSONData::JSONData(int32_t value) : JSONNode(fmt::to_string(value)) {}
JSONData::JSONData(int64_t value) : JSONNode(fmt::to_string(value)) {}
JSONData::JSONData(float value) : JSONNode(Core::StringUtils::GeneralNumber(value, 7)) {}
JSONData::JSONData(double value) : JSONNode(Core::StringUtils::GeneralNumber(value, 15)) {}

void JSONArray::Sort(const std::function<bool(const JSONNode&, const JSONNode&)>& less) {
    if (auto* elements = As<Elements>()) std::ranges::sort(*elements, less);
}

void JSONArray::SortByIntField(std::string_view key) {
    // Read from the text: a typed read would add the member where it is missing.
    const auto field = [key](const JSONNode& element) { return FromText<int32_t>(element[key].Value()); };
    Sort([&](const JSONNode& a, const JSONNode& b) { return field(a) < field(b); });
}

bool JSONClass::ContainsKey(std::string_view key) const {
    auto* members = As<Members>();
    return members && FindMember(*members, key) != members->end();
}

bool JSONClass::Contains(std::string_view key, const JSONNode& item) const {
    return ContainsKey(key) && (*this)[key].Value() == item.Value();
}

std::vector<std::pair<std::string, JSONNode>> JSONClass::KeyChilds() const {
    const auto* members = As<Members>();
    return members ? *members : Members();
}

std::vector<std::string> JSONClass::GetKeys() const {
    std::vector<std::string> keys;
    for (auto& [key, value] : KeyChilds()) keys.push_back(std::move(key));
    return keys;
}

std::unordered_set<std::string> JSONClass::GetOptimizedKeys() const {
    const auto keys = GetKeys();
    return {keys.begin(), keys.end()};
}

}  // namespace Vornix
