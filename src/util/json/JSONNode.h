#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

/// A lenient JSON tree for documents without a model: data files, bundle tables and the update notice. Models go
/// through `Core::Serializer` instead. A tree belongs to one thread at a time.
namespace Vornix {

class JSONArray;
class JSONClass;

/// Deeper documents are neither read nor written, so no input, and no tree that holds itself, can exhaust the stack.
inline constexpr int kMaxDepth = 200;

/// A handle to a node: copies share it, and two handles are equal when they share one or are both null.
///
/// Every leaf holds a text, which the typed accessors convert. Asking a container for what it lacks gives a
/// placeholder, which counts as null; writing through it adds the member, and so does a typed read:
/// `node["hits"].AsInt()` leaves "hits" in the object as 0. An operation that does not suit the node does nothing.
class JSONNode {
public:
    enum class Kind { Null, Blank, Placeholder, Leaf, Array, Object };

    /// Null.
    JSONNode() = default;
    /// A leaf.
    JSONNode(std::string text);
    JSONNode(const char* text) : JSONNode(std::string(text)) {}
    /// A node that is not null but holds nothing, as left by a document that could not be read.
    static JSONNode Blank();

    Kind GetKind() const;
    /// False for null and for a placeholder.
    explicit operator bool() const;
    friend bool operator==(const JSONNode& a, const JSONNode& b) { return a.node_ == b.node_ || (!a && !b); }

    // Containers

    JSONNode operator[](std::string_view key) const;
    /// Past its end an array gives a placeholder and an object null.
    JSONNode operator[](int index) const;
    int Count() const;
    /// Without children, or without text.
    bool IsEmpty() const;
    std::vector<JSONNode> Childs() const;
    /// Whether an array has an element with the same text.
    bool Contains(const JSONNode& item) const;

    /// An object adds or replaces the member, making up a key for an empty one. An array appends.
    void Add(std::string_view key, JSONNode item);
    void Add(JSONNode item);
    /// Replaces the child at that position. Past its end an array appends.
    void Set(int index, JSONNode item);

    /// The removed child, or null.
    JSONNode Remove(std::string_view key);
    JSONNode Remove(int index);
    /// Removes that very node and returns it; null when this is an object that does not hold it.
    JSONNode RemoveNode(const JSONNode& node);

    std::optional<JSONArray> AsArray() const;
    std::optional<JSONClass> AsObject() const;

    // Leaves. A text that is no number reads as 0; one that is no boolean is true unless it is empty.

    std::string Value() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;

    void SetValue(std::string text);
    void SetAsInt(int32_t value);
    void SetAsLong(int64_t value);
    void SetAsFloat(float value);
    void SetAsDouble(double value);
    void SetAsBool(bool value);

    // Text, in which every leaf is quoted

    /// On one line, without an object's null members.
    std::string ToString() const;
    /// Indented, with `prefix` before each line but the first.
    std::string ToString(std::string_view prefix) const;

protected:
    struct Node;
    explicit JSONNode(Kind kind);

    /// The node's content if it is of that type.
    template <class Content>
    Content* As() const;

private:
    JSONNode PlaceholderFor(std::optional<std::string> key) const;
    /// Puts `value` where this placeholder stands. That works once.
    void Fill(JSONNode value) const;
    /// A placeholder becomes an empty `Typed` in its place.
    template <class Typed, class Content>
    std::optional<Typed> AsContainer() const;

    template <class T>
    T Read() const;
    template <class T>
    void Write(T value);

    std::shared_ptr<Node> node_;
};

/// Makes a leaf: numbers in decimal, a float to 7 and a double to 15 digits, a boolean as "true" or "false".
class JSONData final : public JSONNode {
public:
    using JSONNode::JSONNode;
    explicit JSONData(int32_t value);
    explicit JSONData(int64_t value);
    explicit JSONData(float value);
    explicit JSONData(double value);
    explicit JSONData(std::same_as<bool> auto value) : JSONNode(value ? "true" : "false") {}
};

/// A handle to an array; it starts as a new, empty one.
class JSONArray final : public JSONNode {
public:
    JSONArray() : JSONNode(Kind::Array) {}

    void Sort(const std::function<bool(const JSONNode&, const JSONNode&)>& less);
    /// Ascending by each element's member `key`; a missing or empty one counts as 0.
    void SortByIntField(std::string_view key);

private:
    friend class JSONNode;
    explicit JSONArray(const JSONNode& array) : JSONNode(array) {}
};

/// A handle to an object, whose members keep the order in which they were added; it starts as a new, empty one.
class JSONClass final : public JSONNode {
public:
    JSONClass() : JSONNode(Kind::Object) {}

    bool ContainsKey(std::string_view key) const;
    /// Whether the member exists and has the same text.
    bool Contains(std::string_view key, const JSONNode& item) const;

    std::vector<std::pair<std::string, JSONNode>> KeyChilds() const;
    std::vector<std::string> GetKeys() const;
    std::unordered_set<std::string> GetOptimizedKeys() const;

private:
    friend class JSONNode;
    explicit JSONClass(const JSONNode& object) : JSONNode(object) {}
};

namespace JSON {

/// Reads whatever can be made of `text`. Members whose value is "" are dropped. The result is null when the text has
/// no brackets, and blank, with a line in the log, when brackets, quotes or escapes are broken beyond repair.
JSONNode Parse(std::string_view text);

}  // namespace JSON
}  // namespace Vornix
