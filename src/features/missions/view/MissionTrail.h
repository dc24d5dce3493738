#pragma once

#include "engine/draw/SortingGroup.h"
#include "engine/objects/Component.h"
#include "util/scene/ReusableList.h"

namespace Engine {
class AnchoredRect;
}

namespace SlotsEngine::Missions {

/// The dotted way from one entry of the trail to the next: lit up to the current mission, dim on to the locked ones.
class MissionTrail final : public Engine::Component {
public:
    /// Lays as many whole tiles as it takes to bridge the gap between the two frames.
    void Join(const Engine::AnchoredRect& from, const Engine::AnchoredRect& to, bool lit);
    bool IsLit() const { return isLit_; }

    /// The strip, which runs along its own y axis.
    Ref<Engine::AnchoredRect> RotatebleTrail;
    /// A hidden template; its height is the length of a tile.
    Ref<Engine::AnchoredRect> Tile;
    /// Tints the whole way.
    Ref<Engine::SortingGroup> Group;
    Engine::Color LockedColor{1, 1, 1, 0.35f};

private:
    void OnCreate() override;

    Core::ReusableList<Engine::AnchoredRect> tiles_;
    bool isLit_ = true;

    BOOST_DESCRIBE_CLASS(MissionTrail, (Engine::Component), (RotatebleTrail, Tile, Group, LockedColor), (), ())
};

}  // namespace SlotsEngine::Missions
