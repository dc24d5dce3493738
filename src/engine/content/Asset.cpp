/*
 * Turns a field's JSON value into a loaded asset and hands loaders their document. The value may
 * be null, an asset written out in place, or a name, which is looked up from the scope's home
 * package or, without a scope, through Resources.
 */
#include "engine/content/Asset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentScope.h"
#include "engine/content/Package.h"
#include "engine/content/Resources.h"

namespace Engine {

AssetFile::AssetFile(Package& package, std::string name, ContentFile file)
    : package_(&package), name_(std::move(name)), file_(std::move(file)) {}

void AssetFile::ReadDocument(const std::function<void(const JsonReader&)>& read) const {
    if (inPlace_) return read(*inPlace_);

    // The rules hold only a pointer to the scope, so it must live until the read is over.
    ContentScope scope(*package_);
    const ReadRules rules{.Strict = true, .Place = package_->PlaceOf(file_.Path), .Scope = &scope};
    read(JsonReader(package_->Document(file_.Path), rules));
}

std::string AssetType::PathOf(std::string_view name) const {
    return fmt::format("{}/{}{}", Folder, name, Extension);
}

void Detail::ThrowEmptyAsset() {
    throw std::logic_error("an empty asset was used");
}

std::shared_ptr<const LoadedAsset> Detail::ReadAsset(const JsonReader& in, const AssetType& type) {
    if (in.Value().is_null()) return nullptr;
    // Only kinds stored as documents can be written in place; such an asset has an empty name.
    if (in.Value().is_structured() && type.Extension == Package::kDocumentExtension) {
        return std::make_shared<LoadedAsset>(LoadedAsset{{}, type.Load(AssetFile(in))});
    }

    const std::string name = in.Text();
    const ContentScope* const scope = in.Rules().Scope;
    auto asset = scope ? scope->Home().FindAsset(type, name) : Resources::Find(type, name);
    if (!asset) in.Fail(fmt::format("there is no '{}' in {}/", name, type.Folder));
    return asset;
}

}  // namespace Engine
