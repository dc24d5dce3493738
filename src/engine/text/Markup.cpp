/*
 * Turns tagged text into a flat list of letters, each with the colour, scale and strike in force
 * where it stood. ParseMarkup empties the caller's list and runs a Parser over the text once,
 * front to back. A recognised tag changes the parser's state or adds a picture, and later letters
 * copy that state, so an unclosed tag holds to the end of the text.
 */
#include "engine/text/Markup.h"

#include "engine/base/FromChars.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

/// What stands between `prefix` and `suffix`, if the tag has both.
std::optional<std::string_view> Argument(std::string_view tag, std::string_view prefix, std::string_view suffix = "") {
    // The size check rules out an empty argument and keeps prefix and suffix from sharing
    // characters. The tag sprite name="coin" has 18, less 13 and 1, which leaves the four of coin.
    if (tag.size() <= prefix.size() + suffix.size() || !tag.starts_with(prefix) || !tag.ends_with(suffix)) {
        return std::nullopt;
    }
    return tag.substr(prefix.size(), tag.size() - prefix.size() - suffix.size());
}

std::optional<uint32_t> Number(std::optional<std::string_view> digits) {
    return digits ? FromChars<uint32_t>(*digits) : std::nullopt;
}

std::optional<Color> ColorOf(std::string_view tag) {
    const auto digits = Argument(tag, "color=#");
    return digits ? ColorFromHex(*digits) : std::nullopt;
}

class Parser {
public:
    explicit Parser(std::vector<MarkedLetter>& letters) : letters_(letters) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // A refused tag falls through to the next branch, which takes only the '<', so what
            // follows is read again as ordinary letters.
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t letter = Utf8::TakeFirst(text); letter != U'\r') {
                Add(letter == U'\t' ? U' ' : letter, {});
            }
        }
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (const auto sprite = Argument(tag, "sprite name=\"", "\"")) {
            Add(0, *sprite);
        } else if (const auto color = ColorOf(tag)) {
            colors_.push_back(*color);
        } else if (const auto percent = Number(Argument(tag, "size=", "%"))) {
            scale_ = static_cast<float>(*percent) / 100;
        } else if (tag == "/color") {
            // Colours nest, while a closing size tag goes straight back to 1.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "/size") {
            scale_ = 1;
        } else if (tag == "s" || tag == "/s") {
            isStruck_ = tag == "s";
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t letter, std::string_view sprite) {
        letters_.push_back(
            {letter, sprite, colors_.empty() ? std::nullopt : std::optional(colors_.back()), scale_, isStruck_});
    }

    std::vector<MarkedLetter>& letters_;
    std::vector<Color> colors_;
    float scale_ = 1;
    bool isStruck_ = false;
};

}  // namespace

void ParseMarkup(std::string_view text, std::vector<MarkedLetter>& letters) {
    letters.clear();
    Parser(letters).Read(text);
}

}  // namespace Engine
