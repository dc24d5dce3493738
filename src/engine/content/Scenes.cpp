/*
 * Queues scene loads and carries them out later, clearing the old scene only once the new one has
 * been built. Load finds the scene's package and queues it with the name; CarryOutRequests takes
 * the whole queue and runs SwitchTo for each request in order.
 */
#include "engine/content/Scenes.h"

#include "engine/base/Log.h"
#include "engine/content/Bundle.h"
#include "engine/content/Package.h"
#include "engine/objects/World.h"

namespace Engine {
namespace {

std::shared_ptr<Package> FindHome(std::string_view scene) {
    if (Scenes::IsBuiltIn(scene)) return Resources::BuiltIn();
    // The newest first: it is the later version, should two bundles hold the scene.
    const auto bundles = Bundle::AllOpen();
    for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
        if ((*bundle)->Contents()->Files().Has(Package::ScenePath(scene))) return (*bundle)->Contents();
    }
    return nullptr;
}

}  // namespace

bool Scenes::Load(std::string_view name) {
    const std::string folder = fmt::format("{}/", Package::kSceneFolder);
    if (name.starts_with(folder)) name.remove_prefix(folder.size());

    std::shared_ptr<Package> home = FindHome(name);
    if (!home) {
        Log::Error("There is no scene '{}' in the application or in an open bundle", name);
        return false;
    }
    // The request shares ownership of the package, so it stays alive until the load is carried
    // out.
    requests_.push_back({std::string(name), std::move(home)});
    return true;
}

bool Scenes::IsBuiltIn(std::string_view name) {
    return Resources::BuiltIn()->Files().Has(Package::ScenePath(name));
}

bool Scenes::CarryOutRequests() {
    bool hasArrived = false;  // at a place
    // The queue is emptied before the loop, so a Load called by an event handler joins a new queue
    // and does not disturb this one.
    for (const Scene& scene : std::exchange(requests_, {})) {
        Guarded("Loading a scene", [&] {
            const bool isPlace = RoleOf(scene.Name) == SceneRole::Place;
            // SwitchTo stands first so that it runs for every request; behind `hasArrived ||` it
            // would be skipped after the first arrival.
            hasArrived = (SwitchTo(scene) && isPlace) || hasArrived;
        });
    }
    return hasArrived;
}

SceneRole Scenes::RoleOf(std::string_view name) const {
    const auto found = roles_.find(name);
    return found == roles_.end() ? SceneRole::Place : found->second;
}

bool Scenes::SwitchTo(const Scene& scene) {
    // Built first, outside the scene, where nobody can tell: a wrong file then costs nothing.
    Ref<SceneObject> holder;
    Guarded("Loading a scene", [&] { holder = scene.Home->BuildScene(scene.Name); });
    if (!holder) {
        LoadFailed.Raise(scene.Name);
        return false;
    }

    World& world = Service<World>();
    world.ClearScene();
    // Set before Place, so that lookups by name made while the new objects arrive start at the new
    // scene's package.
    active_ = scene;
    world.Place(holder->Children());
    // Only after Place has taken the children, which would otherwise go with the holder.
    holder->DestroyNow();

    Guarded("Active scene changed", [&] { ActiveSceneChanged.Raise(scene.Name); });
    Guarded("Scene loaded", [&] { SceneLoaded.Raise(scene.Name); });
    return true;
}

}  // namespace Engine
