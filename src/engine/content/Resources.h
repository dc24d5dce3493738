#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/reflect/JsonMapping.h"

namespace Engine {

class Package;

/// The folder beside the programs that holds the built content: app/, cdn/ and server/.
std::filesystem::path BuiltContentDir();

/// Content by name. Each asset is loaded once. A name is any text, so it may come from the server: it can only ever
/// reach content.
class Resources {
public:
    Resources();
    /// The built-in content is the files of `folders`, the earlier laid over the later.
    explicit Resources(const std::vector<std::filesystem::path>& folders);
    ~Resources();

    /// Empty when there is no such asset. A file that is there but wrong throws DataError.
    template <class T>
    static Asset<T> Find(std::string_view name) {
        return Asset<T>(Find(AssetType::Of<T>(), name));
    }

    /// For an asset that must exist: throws DataError otherwise.
    template <class T>
    static Asset<T> Load(std::string_view name) {
        return Asset<T>(Load(AssetType::Of<T>(), name));
    }

    /// The sorted names of the built-in assets of a kind that start with `prefix`, such as "Sound/FX/".
    template <class T>
    static std::vector<std::string> List(std::string_view prefix = {}) {
        return List(AssetType::Of<T>(), prefix);
    }

    /// A built-in file as it is, by its whole path, such as "fonts/Play-Bold.otf".
    static std::optional<std::string> FindFile(std::string_view path);

    static std::shared_ptr<const LoadedAsset> Find(const AssetType& type, std::string_view name);
    static Package& BuiltIn();

private:
    static std::shared_ptr<const LoadedAsset> Load(const AssetType& type, std::string_view name);
    static std::vector<std::string> List(const AssetType& type, std::string_view prefix);

    std::unique_ptr<Package> builtIn_;
};

}  // namespace Engine
