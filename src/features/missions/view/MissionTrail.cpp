/*
 * Lays a strip of tiles between two frames, centred on their midpoint and turned along the line
 * that joins them.
 */
#include "features/missions/view/MissionTrail.h"

#include <cmath>

#include "engine/widgets/AnchoredRect.h"

namespace SlotsEngine::Missions {

using Engine::Vec2;

void MissionTrail::OnCreate() {
    tiles_ = Core::ReusableList(Tile, Ref(&RotatebleTrail->Object()));
}

void MissionTrail::Join(const Engine::AnchoredRect& from, const Engine::AnchoredRect& to, bool lit) {
    isLit_ = lit;
    Group->Color = lit ? Engine::Color{} : LockedColor;
    const Vec2 a = Object().ToLocal(from.Object().Position());
    const Vec2 b = Object().ToLocal(to.Object().Position());
    const float tile = Tile->Size().y;
    // One frame height comes off, which is half a frame at each end when both are alike. Centres
    // 500 apart, frames 200 high and tiles of 40 give ceil(7.5) = 8 tiles.
    const float count = std::ceil((glm::distance(a, b) - from.Size().y) / tile);

    SceneObject& strip = RotatebleTrail->Object();
    RotatebleTrail->SizeDelta.y = count * tile;
    RotatebleTrail->SetAnchoredPosition((a + b) / 2.0f);
    // Turns the strip's y axis from a towards b: b straight above gives 0 degrees, b straight to
    // the right gives -90.
    strip.SetLocalAngle(glm::degrees(std::atan2(a.x - b.x, b.y - a.y)));

    tiles_.Trim(0);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // Centres the row on the strip: four tiles sit at -1.5, -0.5, 0.5 and 1.5 tile lengths.
        tiles_.Add(&strip)->SetAnchoredPosition({0, (static_cast<float>(i) - (count - 1) / 2) * tile});
    }
}

}  // namespace SlotsEngine::Missions
