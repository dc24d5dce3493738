#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// A dotted version such as "1.3.0", compared part by part from the left: "1.3" comes before "1.3.0".
struct VersionVO {
    static constexpr char Delimiter = '.';
    static constexpr std::string_view StrDelimiter = ".";

    /// A part that is no integer becomes -1.
    explicit VersionVO(std::string_view text);

    std::string ToString() const;

    bool Equals(std::string_view text) const { return *this == VersionVO(text); }
    bool LessThan(std::string_view text) const { return *this < VersionVO(text); }
    bool GreaterThan(std::string_view text) const { return *this > VersionVO(text); }
    auto operator<=>(const VersionVO&) const -> std::strong_ordering = default;

    std::vector<int> Parts;
};

}  // namespace Core

template <>
struct std::hash<Core::VersionVO> {
    size_t operator()(const Core::VersionVO& version) const { return std::hash<std::string>()(version.ToString()); }
};
