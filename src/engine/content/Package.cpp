/*
 * Turns the files of one content package into JSON documents, assets, templates and scene trees,
 * and keeps all but the scenes for later requests. For assets and templates, Holder picks the
 * package that has the file, its own files before the built-in ones, and the result is cached in
 * that package. Documents and scenes come from this package alone. Assets and templates are
 * entered in their maps before they are loaded, which is how a cycle is reported for assets and
 * allowed for templates.
 */
#include "engine/content/Package.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/TreeBuilder.h"
#include "engine/reflect/ParseJson.h"

namespace Engine {

std::string Package::ScenePath(std::string_view name) {
    return fmt::format("{}/{}{}", kSceneFolder, name, kDocumentExtension);
}

std::string Package::TemplatePath(std::string_view name) {
    return fmt::format("{}/{}{}", kTemplateFolder, name, kDocumentExtension);
}

Package::Package(std::string label, std::shared_ptr<const FileSource> files, std::shared_ptr<Package> builtIn)
    : label_(std::move(label)), files_(std::move(files)), builtIn_(std::move(builtIn)) {}

Package::~Package() {
    if (leavesTemplates_) return;
    for (const auto& [path, root] : templates_) {
        if (root) root->DestroyNow();
    }
}

std::string Package::PlaceOf(std::string_view path) const {
    return fmt::format("{}/{}", label_, path);
}

std::vector<std::string> Package::Names(std::string_view folder, std::string_view extension) const {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> names;
    for (const std::string& path : files_->Paths()) {
        if (!path.starts_with(prefix) || !path.ends_with(extension)) continue;
        // With "scenes" and ".yaml", the 20 characters of "scenes/ui/Lobby.yaml" lose 7 in front
        // and 5 behind, which leaves "ui/Lobby".
        names.push_back(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
    }
    return names;
}

Package* Package::Holder(std::string_view path) {
    if (files_->Has(path)) return this;
    return builtIn_ ? builtIn_->Holder(path) : nullptr;
}

const Json& Package::Document(const std::string& path) {
    std::unique_ptr<const Json>& document = documents_[path];
    // When reading or parsing throws, the entry stays null and the next call tries again. Map
    // entries do not move, so the returned reference outlasts later additions.
    if (!document) document = std::make_unique<const Json>(ParseDocument(files_->Read(path), PlaceOf(path)));
    return *document;
}

std::shared_ptr<const LoadedAsset> Package::FindAsset(const AssetType& type, std::string_view name) {
    const std::string path = type.PathOf(name);
    Package* const holder = Holder(path);
    return holder ? holder->LoadAsset(type, name, path) : nullptr;
}

std::shared_ptr<const LoadedAsset> Package::LoadAsset(const AssetType& type, std::string_view name,
                                                      const std::string& path) {
    const auto [entry, isNew] = assets_.try_emplace({type.Type, path});
    std::shared_ptr<const LoadedAsset>& asset = entry->second.Asset;
    if (!isNew) {
        // A null entry means that its load is still under way further up the call stack, as when A
        // loads B and B asks for A.
        if (!asset) throw DataError(fmt::format("{}: the asset leads back to itself", PlaceOf(path)));
        return asset;
    }
    try {
        const AssetFile file(*this, std::string(name), {files_, path});
        asset = std::make_shared<LoadedAsset>(LoadedAsset{file.Name(), type.Load(file)});
        entry->second.IsReleasedWhenUnused = type.IsReleasedWhenUnused;
        return asset;
    } catch (...) {
        // Without this, the null entry would stay, and the next request would be reported as a
        // cycle.
        assets_.erase(entry);
        throw;
    }
}

void Package::ReleaseUnused() {
    std::erase_if(assets_, [](const auto& entry) {
        const auto& [asset, isReleasedWhenUnused] = entry.second;
        // Neither the handle nor what it stands for is held anywhere else.
        return isReleasedWhenUnused && asset && asset.use_count() == 1 && asset->Object.use_count() == 1;
    });
}

Ref<SceneObject> Package::FindTemplate(std::string_view name) {
    const std::string path = TemplatePath(name);
    Package* const holder = Holder(path);
    if (!holder) return nullptr;

    // It is entered before it is built, so that templates may refer to one another and to themselves.
    Ref<SceneObject>& root = holder->templates_[path];
    if (!root) {
        // The object is named after the file alone: "templates/ui/Button.yaml" gives "Button".
        root = SceneObject::CreateDetached(std::filesystem::path(path).stem());
        BuildTree(*holder, path, *root);
    }
    return root;
}

Ref<SceneObject> Package::BuildScene(std::string_view name) {
    const std::string path = ScenePath(name);
    Ref<SceneObject> holder = SceneObject::CreateDetached(std::string(name));
    BuildTree(*this, path, *holder);
    // The holder is only a carrier: Scenes::SwitchTo places its children in the world and destroys
    // it, so a component on it would be lost.
    if (holder->ComponentCount() > 0) {
        holder->DestroyNow();
        throw DataError(fmt::format("{}: a scene has only objects at its top, each written +Name", PlaceOf(path)));
    }
    return holder;
}

Json ParseDocument(std::string_view text, std::string_view place) {
    try {
        return ParseJson(text);
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace Engine
