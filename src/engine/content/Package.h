#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/objects/SceneObject.h"

namespace Engine {

/// The built-in content or one bundle's, with everything loaded from it so far. A name is looked up in the package
/// itself and then in the built-in content, so two bundles may use the same names and never see each other.
class Package {
public:
    /// The build turns YAML into JSON but keeps the file's name, so that an error names the source.
    static constexpr std::string_view kDocumentExtension = ".yaml";
    static constexpr std::string_view kSceneFolder = "scenes";
    static constexpr std::string_view kTemplateFolder = "templates";

    static std::string ScenePath(std::string_view name);
    static std::string TemplatePath(std::string_view name);

    /// `label` is the package's folder among the sources, for messages.
    Package(std::string label, std::shared_ptr<const FileSource> files, std::shared_ptr<Package> builtIn = nullptr);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    /// Destroys its templates, unless they are to be left behind.
    ~Package();

    const FileSource& Files() const { return *files_; }
    std::string PlaceOf(std::string_view path) const;
    /// The names of this package's own files below `folder`, without the folder and the extension.
    std::vector<std::string> Names(std::string_view folder, std::string_view extension) const;
    /// This package or the built-in one, whichever has the file; null when neither has.
    Package* Holder(std::string_view path);

    /// One of this package's own YAML files. Throws DataError.
    const Json& Document(const std::string& path);
    /// Null when there is no such asset; throws DataError when its file is wrong.
    std::shared_ptr<const LoadedAsset> FindAsset(const AssetType& type, std::string_view name);
    /// Empty when there is no such template; throws DataError when its file is wrong.
    Ref<SceneObject> FindTemplate(std::string_view name);
    /// A new object outside the scene whose children are the objects of one of this package's scenes.
    Ref<SceneObject> BuildScene(std::string_view name);

    void LeaveTemplatesBehind() { leavesTemplates_ = true; }

    /// Forgets the assets of the kinds that are released when unused (see AssetKind) that nothing outside the package
    /// holds any more, so that they, and their textures, go. One that is asked for again is loaded again.
    void ReleaseUnused();

private:
    using AssetKey = std::pair<std::type_index, std::string>;

    std::shared_ptr<const LoadedAsset> LoadAsset(const AssetType& type, std::string_view name, const std::string& path);

    std::string label_;
    std::shared_ptr<const FileSource> files_;
    std::shared_ptr<Package> builtIn_;
    std::map<std::string, std::unique_ptr<const Json>> documents_;
    struct Entry {
        std::shared_ptr<const LoadedAsset> Asset;  // null while it is being loaded
        bool IsReleasedWhenUnused = false;
    };

    std::map<AssetKey, Entry> assets_;
    std::map<std::string, Ref<SceneObject>> templates_;
    bool leavesTemplates_ = false;
};

/// Throws a DataError that starts with `place`.
Json ParseDocument(std::string_view text, std::string_view place);

}  // namespace Engine
