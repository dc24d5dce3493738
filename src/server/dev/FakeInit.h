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

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    BOOST_DESCRIBE_CLASS(FakeInit, (Engine::Component), (), (), ())
};

}  // namespace Core
