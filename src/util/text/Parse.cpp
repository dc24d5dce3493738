/*
 * Cuts texts into views without copying, so the results are valid only as long as the caller's
 * characters.
 */
#include "util/text/Parse.h"

namespace Core {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator, possibly empty: "a_" gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

}  // namespace Core
