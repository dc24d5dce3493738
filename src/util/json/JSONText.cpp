// The tree's text form: its two writers and its parser.

#include <stdexcept>

#include "engine/base/Log.h"
#include "util/json/JSONNode.h"
#include "util/text/Parse.h"
#include "util/text/Unicode.h"

namespace Vornix {
namespace {

using Kind = JSONNode::Kind;

// Builds the text of one tree by appending to a single string on a recursive walk. TextOf takes a
// temporary only, because it moves that string out and leaves the writer spent.
class Writer {
public:
    /// Without a prefix the text is compact.
    explicit Writer(std::optional<std::string_view> prefix) : prefix_(prefix) {}

    std::string TextOf(const JSONNode& root) && {
        Write(root, 0);
        return std::move(text_);
    }

private:
    void Write(const JSONNode& node, int depth) {
        // The root has depth 0. The parser opens at most 200 containers, so the innermost sits at
        // depth 199 and its leaves at 200, which still passes: a tree that was read can also be
        // written. The exception reaches the caller of ToString.
        if (depth > kMaxDepth) throw std::length_error("The JSON tree is nested too deeply");
        switch (node.GetKind()) {
            case Kind::Null:
            case Kind::Placeholder: return;
            // Having no brackets, this word reads back as null, not as blank.
            case Kind::Blank: text_ += "JSONNode"; return;
            case Kind::Leaf: return WriteQuoted(node.Value());
            case Kind::Array: return WriteArray(node, depth);
            case Kind::Object: return WriteObject(*node.AsObject(), depth);
        }
    }

    void WriteArray(const JSONNode& array, int depth) {
        text_ += "[ ";
        for (int i = 0; i < array.Count(); ++i) {
            if (i > 0) text_ += ", ";
            BreakLine(depth + 1);
            Write(array[i], depth + 1);
        }
        BreakLine(depth);
        text_ += prefix_ ? "]" : " ]";
    }

    void WriteObject(const JSONClass& object, int depth) {
        text_ += prefix_ ? "{ " : "{";
        std::string_view separator;
        for (const auto& [key, value] : object.KeyChilds()) {
            // Compact text leaves out null members; indented text keeps the key with nothing after
            // the colon.
            if (!value && !prefix_) continue;
            // The first member written takes the empty separator and leaves ", " for the others,
            // so a skipped member causes no stray comma.
            text_ += std::exchange(separator, ", ");
            BreakLine(depth + 1);
            WriteQuoted(key);
            text_ += prefix_ ? " : " : ":";
            Write(value, depth + 1);
        }
        BreakLine(depth);
        text_ += '}';
    }

    // Line breaks must be escaped, since the parser drops raw ones even between quotes. Bytes
    // outside these five cases pass through unchanged.
    void WriteQuoted(std::string_view text) {
        text_ += '"';
        for (const char c : text) {
            switch (c) {
                case '\\': text_ += "\\\\"; break;
                case '"': text_ += "\\\""; break;
                case '\n': text_ += "\\n"; break;
                case '\r': text_ += "\\r"; break;
                case '\t': text_ += "\\t"; break;
                default: text_ += c;
            }
        }
        text_ += '"';
    }

    void BreakLine(int depth) {
        constexpr size_t kIndent = 3;
        // At depth 2 this gives a new line, the prefix and six spaces; in compact text, nothing.
        if (prefix_) text_.append("\n").append(*prefix_).append(kIndent * depth, ' ');
    }

    std::optional<std::string_view> prefix_;
    std::string text_;
};

struct ParseError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Gathers text in token_ until a colon makes it the name, or a comma or closing bracket makes it a
// value. A container is hung into its parent as soon as it opens; what it receives later shows up
// there because handles share the node.
class Parser {
public:
    explicit Parser(std::string_view text) : whole_(text), rest_(text) {}

    JSONNode Run() {
        while (!rest_.empty()) Read(Take());
        if (quoted_) throw ParseError("Quotation marks seems to be messed up.");
        return current_;
    }

private:
    char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    void Read(char c) {
        if (c == '\n' || c == '\r') return;
        if (c == '"') {
            // The quote itself is not kept, so "12" and a bare 12 give the same leaf, and "" looks
            // like no value at all.
            quoted_ = !quoted_;
        } else if (c == '\\') {
            ReadEscape();
        } else if (quoted_) {
            token_ += c;
        } else {
            ReadUnquoted(c);
        }
    }

    void ReadUnquoted(char c) {
        switch (c) {
            case '{': return Open(JSONClass());
            case '[': return Open(JSONArray());
            // Either bracket closes the innermost container; the kinds are not matched.
            case '}':
            case ']': return Close();
            case ':': name_ = std::exchange(token_, {}); return;
            case ',': return EndValue(name_);
            case ' ':
            case '\t': return;
            // Bare words and numbers are kept as text: an unquoted null becomes a leaf that holds
            // "null".
            default: token_ += c;
        }
    }

    void ReadEscape() {
        if (rest_.empty()) return;
        const char c = Take();
        if (!quoted_) return;
        switch (c) {
            case 't': token_ += '\t'; break;
            case 'n':
            case 'r': token_ += '\n'; break;
            case 'b':
            case 'f': break;
            case 'u': ReadUtf16(); break;
            default: token_ += c;
        }
    }

    /// Takes the whole run of escapes, because one character may need two of them.
    void ReadUtf16() {
        std::u16string units(1, TakeCodeUnit());
        while (rest_.starts_with("\\u")) {
            rest_.remove_prefix(2);
            units += TakeCodeUnit();
        }
        token_ += Core::Utf16ToUtf8(units);
    }

    char16_t TakeCodeUnit() {
        constexpr size_t kDigits = 4;
        const auto unit = Core::ParseHex<uint16_t>(rest_.substr(0, kDigits));
        // The length is tested as well, because fewer than four digits can still parse as a
        // number.
        if (rest_.size() < kDigits || !unit) throw ParseError("A \\u escape needs four hexadecimal digits.");
        rest_.remove_prefix(kDigits);
        return *unit;
    }

    void Open(const JSONNode& container) {
        if (std::ssize(open_) >= kMaxDepth) throw ParseError("Nested too deeply.");
        // A container that follows a finished root is the new root. Hung under the old one it could never be reached.
        if (!open_.empty()) Store(Core::Trim(name_), container);
        name_.clear();
        token_.clear();
        current_ = open_.emplace_back(container);
    }

    void Close() {
        if (open_.empty()) throw ParseError(fmt::format("Too many closing brackets: {}", whole_));
        // The last value has no comma behind it, so the bracket must end it.
        EndValue(Core::Trim(name_));
        open_.pop_back();
        // Closing the root leaves current_ on it, which is what Run then returns.
        if (!open_.empty()) current_ = open_.back();
    }

    void EndValue(std::string_view name) {
        // After a nested container the token is empty, so in {"a":{},"b":1} the first comma stores
        // nothing. A trailing comma adds nothing for the same reason.
        if (!token_.empty() && !open_.empty()) Store(name, token_);
        name_.clear();
        token_.clear();
    }

    void Store(std::string_view name, JSONNode value) {
        // An array ignores the name. A nameless value in an object is dropped here, as Add would
        // make up a key for it.
        if (current_.GetKind() == Kind::Array || !name.empty()) current_.Add(name, std::move(value));
    }

    std::string_view whole_;
    std::string_view rest_;
    std::vector<JSONNode> open_;
    JSONNode current_;  // the innermost open container, or the root once it is closed
    std::string name_;
    std::string token_;
    bool quoted_ = false;
};

}  // namespace

std::string JSONNode::ToString() const {
    return Writer(std::nullopt).TextOf(*this);
}

std::string JSONNode::ToString(std::string_view prefix) const {
    return Writer(prefix).TextOf(*this);
}

JSONNode JSON::Parse(std::string_view text) {
    try {
        return Parser(text).Run();
    } catch (const ParseError& error) {
        Engine::Log::Error("JSON Parse: {}", error.what());
        return JSONNode::Blank();
    }
}

}  // namespace Vornix
