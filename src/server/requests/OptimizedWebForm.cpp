/*
 * Collects escaped fields into one body, such as "a=1&b=2", until `BytePayload` closes it.
 */
#include "server/requests/OptimizedWebForm.h"

#include <stdexcept>

#include "util/text/StringUtils.h"

namespace Core {

void OptimizedWebForm::AddField(std::string_view key, std::string_view value) {
    if (processed_) throw std::logic_error("ByteData already processed.");
    if (!body_.empty()) body_ += '&';
    body_ += ServerDataUtil::PrepareStringData(key) + '=' + ServerDataUtil::PrepareStringData(value);
}

const std::string& OptimizedWebForm::BytePayload() {
    // The caller receives a reference to `body_`, so a field added later would change the payload
    // in its hands.
    processed_ = true;
    return body_;
}

std::string ServerDataUtil::PrepareStringData(std::string_view data) {
    // "a+b/c" becomes "a%2Bb%2Fc".
    return StringUtils::Replace(std::string(data), {{"=", "%3D"}, {"+", "%2B"}, {"/", "%2F"}});
}

}  // namespace Core
