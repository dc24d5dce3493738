#pragma once

#include <string_view>

#include "core/base/DisposableObject.h"
#include "core/popups/AbstractPopup.h"
#include "engine/motion/Tween.h"
#include "features/missions/view/MissionItemView.h"
#include "features/missions/view/MissionTrail.h"
#include "util/scene/ReusableList.h"

namespace Engine {
class ScrollArea;
}

namespace SlotsEngine::Missions {

/// The current planet's trail: the planet grows in, and its missions line up across it on a strip that scrolls. The
/// entries share the view's width, so that a whole number of them shows; it lays them out anew when that changes.
/// `MissionsManager::ShowMissionsPopup` opens it.
class MissionsPopup final : public Core::AbstractPopup {
public:
    void Show(std::string_view planetName, bool fastShow);
    void Resume() override;
    /// Lays the trail out anew, and scrolls to the current mission.
    void UpdateElements();

    Ref<MissionItemView> MissionTemplate;
    Ref<MissionTrail> TrailTemplate;
    /// A row, anchored to the lower left of `Viewport`.
    Ref<Engine::AnchoredRect> ContentParent;
    Ref<Engine::AnchoredRect> Viewport;
    Ref<Engine::ScrollArea> Scroll;
    Ref<Engine::SpriteRenderer> Planet;
    /// Behind the planet.
    Ref<Engine::SpriteRenderer> Shadow;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void SetClosable(bool closable);
    Routine ShowPlanet();
    /// To the entry of that index in the row.
    void ScrollTo(int index);

    Core::ReusableList<MissionItemView> missionViews_;
    Core::ReusableList<MissionTrail> trailView_;
    Core::DisposeToken missionsLoaded_;
    Engine::Tween planetTween_;
    bool isFastShow_ = false;
    float laidOutWidth_ = 0;  // of the view, in design pixels
    int entriesInView_ = 1;

    BOOST_DESCRIBE_CLASS(MissionsPopup, (Core::AbstractPopup),
                         (MissionTemplate, TrailTemplate, ContentParent, Viewport, Scroll, Planet, Shadow), (), ())
};

}  // namespace SlotsEngine::Missions
