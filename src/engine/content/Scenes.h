#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace Engine {

class Package;

/// Once the objects of a scene that has been left are freed, the assets that nothing holds any more are released
/// (see AssetKind): pictures are most of what a scene costs in memory. When that happens depends on the new scene.
enum class SceneRole {
    Place,    ///< What it does not hold goes as it arrives.
    Between,  ///< Passed through or come back to between places, such as a loading screen or a lobby: what the place
              ///< before it held stays until the next place is there, so that going on to that, or back, is quick.
};

/// The service that replaces the scene. A load is a request, carried out between two frames:
///  1. every object that is not kept across scenes is disabled and destroyed;
///  2. the active scene's name changes;
///  3. the new objects appear, wired, and run `OnCreate` and `OnEnable`;
///  4. `ActiveSceneChanged`, then `SceneLoaded`;
///  5. in the next frame, `OnStart` and the first update.
/// A scene whose file is wrong is logged and raises `LoadFailed`, and the active scene stays.
class Scenes {
public:
    /// Requests a scene of the application or of an open bundle, by its name or as "scenes/<name>". Loading the active
    /// scene reloads it. False, with an error line, when there is no such scene.
    bool Load(std::string_view name);
    bool IsLoading() const { return !requests_.empty(); }

    /// Empty before the first scene.
    const std::string& ActiveName() const { return active_.Name; }
    /// Where the active scene came from; null before the first.
    const std::shared_ptr<Package>& ActivePackage() const { return active_.Home; }

    static bool IsBuiltIn(std::string_view name);

    /// Sets how a scene treats what the scenes before it loaded (see SceneRole); a scene is a place unless set.
    void SetRole(std::string name, SceneRole role) { roles_.insert_or_assign(std::move(name), role); }
    SceneRole RoleOf(std::string_view name) const;

    /// A step of the frame. What is requested meanwhile waits for the next frame. True when a place has replaced the
    /// active scene.
    bool CarryOutRequests();

    /// Each with the new scene's name.
    Event<const std::string&> ActiveSceneChanged;
    Event<const std::string&> SceneLoaded;
    Event<const std::string&> LoadFailed;

private:
    struct Scene {
        std::string Name;
        std::shared_ptr<Package> Home;
    };

    /// False when the scene's file is wrong.
    bool SwitchTo(const Scene& scene);

    Scene active_;
    std::vector<Scene> requests_;
    std::map<std::string, SceneRole, std::less<>> roles_;
};

}  // namespace Engine
