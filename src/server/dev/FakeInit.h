#pragma once

#include <optional>
#include <string>

#include "engine/objects/World.h"

namespace Core {

/// For a scene that a developer starts on its own, without "MainPreloader": it makes the game core and logs in.
class FakeInit : public Engine::Component {
public:
    struct FakeInitSceneModel {
        bool IsSlot = false;
        std::string Name;
        std::optional<std::string> PromoId;  ///< The slot's id.
    };

    /// Of the active scene.
    static FakeInitSceneModel GetSceneModel();

    // For components that must wait for the login. Both reach those on active objects.
    template <class T>
    static void DisableComponentHolders() {
        SetAllEnabled<T>(false);
    }
    template <class T>
    static Routine EnableComponentHolders() {
        co_await Seconds(kEnableDelay);
        SetAllEnabled<T>(true);
    }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr double kEnableDelay = 1;  // seconds

    template <class T>
    static void SetAllEnabled(bool enabled) {
        for (const Ref<T>& each : Engine::FindAllInScene<T>()) each->SetEnabled(enabled);
    }

    BOOST_DESCRIBE_CLASS(FakeInit, (Engine::Component), (), (), ())
};

}  // namespace Core
