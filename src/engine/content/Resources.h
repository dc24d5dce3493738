#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/RuntimeConfig.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentScope.h"
#include "engine/reflect/JsonMapping.h"

namespace Engine {

class Package;

/// The folder beside the programs that holds the built content: app/, cdn/ and server/.
std::filesystem::path BuiltContentDir();

namespace Detail {

template <class T>
Ref<T> PartOf(const Ref<SceneObject>& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        return object ? object->Find<T>() : nullptr;
    }
}

}  // namespace Detail

/// Assets and templates by name, each loaded once. A name is looked up in the active scene's bundle, in the built-in
/// content, and then in the other open bundles. It may come from the server: no name can reach beyond the content.
class Resources {
public:
    explicit Resources(const RuntimeConfig& run = {});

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

    /// A template, to be copied with `Instantiate`. `T` is SceneObject, or a component on its top object. Empty when
    /// there is no such template or component.
    template <class T = SceneObject>
    static Ref<T> FindTemplate(std::string_view name) {
        return Detail::PartOf<T>(TemplateNamed(name));
    }

    /// The sorted names of the built-in assets of a kind that start with `prefix`, such as "Sound/FX/".
    template <class T>
    static std::vector<std::string> List(std::string_view prefix = {}) {
        return List(AssetType::Of<T>(), prefix);
    }

    /// A built-in file as it is, by its whole path, such as "fonts/Play-Bold.otf".
    static std::optional<std::string> FindFile(std::string_view path);

    static std::shared_ptr<const LoadedAsset> Find(const AssetType& type, std::string_view name);
    static const std::shared_ptr<Package>& BuiltIn();

    /// `Package::ReleaseUnused` of the built-in content and of every open bundle. The frame calls it once the objects
    /// of a scene that has been left are freed: what the new scene shares with the old one stays loaded.
    static void ReleaseUnused();

private:
    static std::shared_ptr<const LoadedAsset> Load(const AssetType& type, std::string_view name);
    static std::vector<std::string> List(const AssetType& type, std::string_view prefix);
    static Ref<SceneObject> TemplateNamed(std::string_view name);

    std::shared_ptr<Package> builtIn_;
};

}  // namespace Engine
