/*
 * Finds the package that can answer a request for content by name and lets it do the loading. Find
 * and TemplateNamed go through FindHolder, which starts at the active scene's package and ends
 * with the other open bundles. FindFile and List look only at the built-in content, which the
 * constructor opens.
 */
#include "engine/content/Resources.h"

#include "engine/base/Service.h"
#include "engine/content/Bundle.h"
#include "engine/content/Package.h"
#include "engine/content/Scenes.h"

namespace Engine {
namespace {

Package* FindHolder(std::string_view path) {
    const std::shared_ptr<Package>& active = Service<Scenes>().ActivePackage();
    // Before the first scene there is no active package, so the search starts at the built-in
    // content.
    if (Package* const holder = (active ? active : Resources::BuiltIn())->Holder(path)) return holder;
    for (const std::shared_ptr<Bundle>& bundle : Bundle::AllOpen()) {
        // Asks for the bundle's own files, since Holder could turn to the built-in content again.
        if (bundle->Contents()->Files().Has(path)) return bundle->Contents().get();
    }
    return nullptr;
}

}  // namespace

std::filesystem::path BuiltContentDir() {
    // A program at /opt/game/bin/server gives /opt/game/content, whatever the working directory
    // is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Resources::Resources(const RuntimeConfig& run) {
    std::vector<std::filesystem::path> folders;
    // The overlay goes in first because the earlier folder wins: a file in it hides the one of the
    // same path in the content folder.
    if (!run.ContentOverlayDir.empty()) folders.push_back(run.ContentOverlayDir / "app");
    folders.push_back((run.ContentDir.empty() ? BuiltContentDir() : run.ContentDir) / "app");
    builtIn_ = std::make_shared<Package>("app", FileSource::FromFolders(folders));
}

const std::shared_ptr<Package>& Resources::BuiltIn() {
    return Service<Resources>().builtIn_;
}

void Resources::ReleaseUnused() {
    BuiltIn()->ReleaseUnused();
    for (const std::shared_ptr<Bundle>& bundle : Bundle::AllOpen()) bundle->Contents()->ReleaseUnused();
}

std::optional<std::string> Resources::FindFile(std::string_view path) {
    const FileSource& files = BuiltIn()->Files();
    if (!files.Has(path)) return std::nullopt;
    return files.Read(path);
}

std::shared_ptr<const LoadedAsset> Resources::Find(const AssetType& type, std::string_view name) {
    Package* const holder = FindHolder(type.PathOf(name));
    return holder ? holder->FindAsset(type, name) : nullptr;
}

Ref<SceneObject> Resources::TemplateNamed(std::string_view name) {
    Package* const holder = FindHolder(Package::TemplatePath(name));
    return holder ? holder->FindTemplate(name) : nullptr;
}

std::shared_ptr<const LoadedAsset> Resources::Load(const AssetType& type, std::string_view name) {
    auto asset = Find(type, name);
    if (!asset) throw DataError(fmt::format("there is no '{}' in {}/", name, type.Folder));
    return asset;
}

std::vector<std::string> Resources::List(const AssetType& type, std::string_view prefix) {
    std::vector<std::string> names = BuiltIn()->Names(type.Folder, type.Extension);
    // The prefix is compared after the folder and the extension have been cut off; an empty one
    // keeps every name.
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

}  // namespace Engine
