/*
 * Rewrites a text so that ParseNumber can read it, dropping grouping commas and blanking letters.
 */
#include "util/text/Converter.h"

#include <cctype>
#include <string>

#include "util/text/Parse.h"

namespace Core::Converter {

long double ToDecimal(std::string_view data) {
    std::string number;
    for (const unsigned char c : data) {
        const bool afterDigit = !number.empty() && std::isdigit(static_cast<unsigned char>(number.back()));
        const bool groupsDigits = c == ',' && afterDigit && number.find('.') == number.npos;
        // "1,250k" becomes "1250 ", whose end is trimmed later; "1a2" becomes "1 2" and reads as
        // 0.
        if (!groupsDigits) number += std::isalpha(c) ? ' ' : static_cast<char>(c);
    }
    return ParseNumber<long double>(number, std::chars_format::fixed).value_or(0);
}

}  // namespace Core::Converter
