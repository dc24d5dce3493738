#pragma once

#include <string>
#include <string_view>

namespace Core {

/// Builds a form body, `key=value&key=value`.
class OptimizedWebForm {
public:
    /// Throws once the body has been read.
    void AddField(std::string_view key, std::string_view value);
    const std::string& BytePayload();

private:
    std::string body_;
    bool processed_ = false;
};

namespace ServerDataUtil {

/// Escapes the three characters of Base64 that a form would misread, and no others: the server expects just that.
std::string PrepareStringData(std::string_view data);

}  // namespace ServerDataUtil
}  // namespace Core
