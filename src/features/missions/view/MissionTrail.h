#pragma once

#include "engine/objects/Component.h"
#include "util/scene/ReusableList.h"

namespace Engine {
class AnchoredRect;
}

namespace SlotsEngine::Missions {

/// The dotted way from one entry of the trail to the next.
class MissionTrail final : public Engine::Component {
public:
    /// Lays as many whole tiles as it takes to bridge the gap between the two frames.
    void Join(const Engine::AnchoredRect& from, const Engine::AnchoredRect& to);

    /// The strip, which runs along its own y axis.
    Ref<Engine::AnchoredRect> RotatebleTrail;
    /// A hidden template; its height is the length of a tile.
    Ref<Engine::AnchoredRect> Tile;

private:
    void OnCreate() override;

    Core::ReusableList<Engine::AnchoredRect> tiles_;

    BOOST_DESCRIBE_CLASS(MissionTrail, (Engine::Component), (RotatebleTrail, Tile), (), ())
};

}  // namespace SlotsEngine::Missions
