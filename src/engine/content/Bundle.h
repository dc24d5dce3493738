#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"

namespace Engine {

/// What becomes of the templates taken from a bundle when it is unloaded. Copies of them are never touched.
enum class TakenTemplates { Keep, Destroy };

/// An open .pack file: a scene with the templates, pictures and sounds that only it uses. It stays open, in memory,
/// until it is unloaded, whoever holds the handle.
class Bundle {
public:
    static constexpr std::string_view kSceneExtension = ".yaml";

    /// Null, with a warning, for a missing, truncated or foreign file. A file that is open gives the same handle.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    static std::shared_ptr<Bundle> OpenBytes(std::string bytes);
    /// In the order they were opened.
    static std::vector<std::shared_ptr<Bundle>> AllOpen();

    const std::string& Name() const { return name_; }
    bool IsOpen() const { return package_ != nullptr; }
    /// From now on nothing is found in it. A scene of its own that is on screen, or requested, stays whole to its end.
    void Unload(TakenTemplates templates = TakenTemplates::Destroy);

    /// Such as "scenes/Slot_3_Moon.yaml". `Scenes::Load` takes one without its extension.
    std::vector<std::string> ScenePaths() const;

    // What the bundle itself holds, by name or by kind; empty when there is none. A wrong file throws DataError.

    template <class T>
    Asset<T> Find(std::string_view name) const {
        return Asset<T>(Find(AssetType::Of<T>(), name));
    }

    template <class T>
    std::vector<Asset<T>> FindAll() const {
        std::vector<Asset<T>> assets;
        for (const std::string& name : Names(AssetKind<T>::kFolder, AssetKind<T>::kExtension)) {
            assets.push_back(Find<T>(name));
        }
        return assets;
    }

    /// `T` is SceneObject, or a component on the template's top object.
    template <class T = SceneObject>
    Ref<T> FindTemplate(std::string_view name) const {
        return Detail::PartOf<T>(TemplateNamed(name));
    }

    template <class T = SceneObject>
    std::vector<Ref<T>> FindAllTemplates() const {
        std::vector<Ref<T>> found;
        for (const std::string& name : TemplateNames()) {
            if (Ref<T> part = FindTemplate<T>(name)) found.push_back(std::move(part));
        }
        return found;
    }

    /// Null once it is unloaded.
    const std::shared_ptr<Package>& Contents() const { return package_; }

private:
    Bundle() = default;

    static std::shared_ptr<Bundle> FromBytes(std::string bytes);

    std::vector<std::string> Names(std::string_view folder, std::string_view extension) const;
    std::vector<std::string> TemplateNames() const;
    std::shared_ptr<const LoadedAsset> Find(const AssetType& type, std::string_view name) const;
    Ref<SceneObject> TemplateNamed(std::string_view name) const;

    std::string name_;
    std::filesystem::path file_;  // empty when opened from bytes
    std::shared_ptr<Package> package_;
};

}  // namespace Engine
