#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Testing {

/// The bundle files below a folder of built content, by name.
inline std::map<std::string, std::filesystem::path> BuiltBundles(const std::filesystem::path& contentDir) {
    std::map<std::string, std::filesystem::path> bundles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir / "cdn")) {
        if (entry.path().extension() == ".pack") bundles.emplace(entry.path().stem(), entry.path());
    }
    return bundles;
}

}  // namespace Testing
