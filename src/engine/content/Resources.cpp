#include "engine/content/Resources.h"

#include "engine/base/Service.h"
#include "engine/content/Package.h"

namespace Engine {

std::filesystem::path BuiltContentDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Resources::Resources() : Resources(std::vector{BuiltContentDir() / "app"}) {}

Resources::Resources(const std::vector<std::filesystem::path>& folders)
    : builtIn_(std::make_unique<Package>("app", FileSource::FromFolders(folders))) {}

Resources::~Resources() = default;

Package& Resources::BuiltIn() {
    return *Service<Resources>().builtIn_;
}

std::optional<std::string> Resources::FindFile(std::string_view path) {
    const FileSource& files = BuiltIn().Files();
    if (!files.Has(path)) return std::nullopt;
    return files.Read(path);
}

std::shared_ptr<const LoadedAsset> Resources::Find(const AssetType& type, std::string_view name) {
    return BuiltIn().FindAsset(type, name);
}

std::shared_ptr<const LoadedAsset> Resources::Load(const AssetType& type, std::string_view name) {
    auto asset = Find(type, name);
    if (!asset) throw DataError(fmt::format("there is no '{}' in {}/", name, type.Folder));
    return asset;
}

std::vector<std::string> Resources::List(const AssetType& type, std::string_view prefix) {
    std::vector<std::string> names = BuiltIn().Names(type.Folder, type.Extension);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

}  // namespace Engine
