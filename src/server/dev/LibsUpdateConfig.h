#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Core {

/// What a tool that updates the libraries should leave alone, kept as a data asset. The running game never reads it.
struct LibsUpdateConfig {
    std::vector<std::string> IgnoreExtension;
    std::vector<std::string> IgnorePaths;
    std::vector<std::string> IgnoreFileNames;
    bool EnablePluginsFolder = false;
    bool EnableEditorFolder = false;
};
BOOST_DESCRIBE_STRUCT(LibsUpdateConfig, (),
                      (IgnoreExtension, IgnorePaths, IgnoreFileNames, EnablePluginsFolder, EnableEditorFolder))

}  // namespace Core
