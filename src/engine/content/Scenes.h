#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace Engine {

class Package;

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

    /// A step of the frame. What is requested meanwhile waits for the next frame.
    void CarryOutRequests();

    /// Each with the new scene's name.
    Event<const std::string&> ActiveSceneChanged;
    Event<const std::string&> SceneLoaded;
    Event<const std::string&> LoadFailed;

private:
    struct Scene {
        std::string Name;
        std::shared_ptr<Package> Home;
    };

    void SwitchTo(const Scene& scene);

    Scene active_;
    std::vector<Scene> requests_;
};

}  // namespace Engine
