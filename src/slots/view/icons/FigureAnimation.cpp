/*
 * Plays a clip on the figure of the icon above it, then returns the figure to its first clip and
 * its order on the reel. Several of these components can share one icon's face and player, so the
 * figure is reset only when none of them is animating.
 */
#include "slots/view/icons/FigureAnimation.h"

#include <algorithm>

#include "engine/draw/SortingGroup.h"
#include "engine/motion/ClipPlayer.h"
#include "slots/view/icons/BaseReelIcon.h"

namespace SlotsEngine {
namespace {

constexpr float kFadeSeconds = 0.1f;

Ref<Engine::ClipPlayer> PlayerOf(const Ref<BaseReelIcon>& icon) {
    return icon && icon->Face ? icon->Face->Object().Find<Engine::ClipPlayer>() : nullptr;
}

}  // namespace

bool FigureAnimation::Play() {
    const auto icon = Object().FindInParents<BaseReelIcon>();
    const auto player = PlayerOf(icon);
    // Nothing has been changed yet when the icon, face, player or clip is missing.
    if (!player || player->Clips.count(Clip) == 0) return false;

    player->PlayAs(Clip, player->Clips.at(Clip)->Loop, kFadeSeconds);
    if (const auto group = Object().Find<Engine::SortingGroup>()) icon->Face->Order = group->Order;
    return BaseAnimationComponent::Play();
}

bool FigureAnimation::Stop() {
    // Read before the base call can change it. A component that was not animating must not reset a
    // figure that another is using.
    const bool wasAnimating = IsAnimating();
    const bool stopped = BaseAnimationComponent::Stop();
    if (!wasAnimating) return stopped;

    const auto icon = Object().FindInParents<BaseReelIcon>();
    const auto player = PlayerOf(icon);
    if (!player || std::ranges::any_of(icon->Object().FindAllInChildren<FigureAnimation>(),
                                       [](const auto& other) { return other->IsAnimating(); })) {
        return stopped;
    }
    icon->Face->Order = BaseReelIcon::kReelOrder;
    if (player->IsRunning()) player->PlayAs(player->FirstName(), true, kFadeSeconds);
    return stopped;
}

}  // namespace SlotsEngine
