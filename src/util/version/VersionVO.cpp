/*
 * Reads and writes dotted versions; an unreadable part is written back as -1, so "1.x" comes out
 * as "1.-1".
 */
#include "util/version/VersionVO.h"

#include "util/text/Parse.h"
#include "util/text/StringUtils.h"

namespace Core {

VersionVO::VersionVO(std::string_view text) {
    for (const std::string_view part : Split(text, Delimiter)) Parts.push_back(ParseNumber<int>(part).value_or(-1));
}

std::string VersionVO::ToString() const {
    return StringUtils::Join(StrDelimiter, Parts);
}

}  // namespace Core
