/*
 * Opens bundles from a file or from bytes, lists them for the run and answers look-ups in them.
 * Both ways of opening meet in FromBytes, which checks the manifest before it makes the package
 * and lists the bundle. The list shares ownership, so a bundle stays open without any handle until
 * Unload drops its package and its entry. Look-ups after that come back empty.
 */
#include "engine/content/Bundle.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/content/Package.h"
#include "engine/device/Files.h"

namespace Engine {
namespace {

constexpr std::string_view kManifestPath = "bundle.json";
constexpr int kFormat = 1;

struct Manifest {
    int Format = 0;
    std::string Name;

    BOOST_DESCRIBE_CLASS(Manifest, (), (Format, Name), (), ())
};

struct OpenBundles {
    std::vector<std::shared_ptr<Bundle>> List;
};

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) try {
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file);
    for (const std::shared_ptr<Bundle>& open : Service<OpenBundles>().List) {
        // Bundles opened from bytes have an empty path, so an empty one must not count as a match.
        if (!canonical.empty() && open->file_ == canonical) return open;
    }
    std::shared_ptr<Bundle> bundle = FromBytes(ReadFile(canonical));
    bundle->file_ = canonical;
    return bundle;
} catch (const std::runtime_error& error) {
    Log::Warning("Cannot open the bundle {}: {}", file.string(), error.what());
    return nullptr;
}

std::shared_ptr<Bundle> Bundle::OpenBytes(std::string bytes) try {
    return FromBytes(std::move(bytes));
} catch (const DataError& error) {
    Log::Warning("Cannot open a bundle: {}", error.what());
    return nullptr;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
    const auto files = FileSource::FromZip(std::move(bytes));
    const auto manifest = FromJson<Manifest>(ParseDocument(files->Read(kManifestPath), kManifestPath));
    if (manifest.Format != kFormat) throw DataError(fmt::format("its format is {}, not {}", manifest.Format, kFormat));

    const std::shared_ptr<Bundle> bundle(new Bundle);
    bundle->name_ = manifest.Name;
    bundle->package_ = std::make_shared<Package>("bundles/" + manifest.Name, files, Resources::BuiltIn());
    return Service<OpenBundles>().List.emplace_back(bundle);
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllOpen() {
    return Service<OpenBundles>().List;
}

void Bundle::Unload(TakenTemplates templates) {
    // Unloading twice does nothing the second time.
    if (!package_) return;
    // This has to come before the reset, after which the package can no longer be reached from
    // here.
    if (templates == TakenTemplates::Keep) package_->LeaveTemplatesBehind();
    package_.reset();
    // Finds the list without making one, as a handle may outlive the run's services. Erasing the
    // entry can release the last owner and destroy this bundle, so no member may be used
    // afterwards.
    if (OpenBundles* const open = FindService<OpenBundles>()) {
        std::erase_if(open->List, [self = this](const auto& bundle) { return bundle.get() == self; });
    }
}

std::vector<std::string> Bundle::ScenePaths() const {
    std::vector<std::string> paths = Names(Package::kSceneFolder, kSceneExtension);
    std::ranges::transform(paths, paths.begin(), Package::ScenePath);
    return paths;
}

std::vector<std::string> Bundle::Names(std::string_view folder, std::string_view extension) const {
    return package_ ? package_->Names(folder, extension) : std::vector<std::string>();
}

std::vector<std::string> Bundle::TemplateNames() const {
    return Names(Package::kTemplateFolder, Package::kDocumentExtension);
}

std::shared_ptr<const LoadedAsset> Bundle::Find(const AssetType& type, std::string_view name) const {
    // The bundle's own files are checked first, so a name it does not hold gives null without
    // asking the package.
    return package_ && package_->Files().Has(type.PathOf(name)) ? package_->FindAsset(type, name) : nullptr;
}

Ref<SceneObject> Bundle::TemplateNamed(std::string_view name) const {
    return package_ && package_->Files().Has(Package::TemplatePath(name)) ? package_->FindTemplate(name) : nullptr;
}

}  // namespace Engine
