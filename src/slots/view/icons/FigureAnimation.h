#pragma once

#include <string>

#include "core/animation/BaseAnimationComponent.h"

namespace SlotsEngine {

/// Animates an icon's own `Face` in place of showing a second picture: the face plays one of its clips and takes this
/// animation's drawing order. When the icon's last such animation stops, the face goes back to its first clip.
class FigureAnimation final : public Core::BaseAnimationComponent {
public:
    /// False when the face has no such clip.
    bool Play() override;
    bool Stop() override;

    std::string Clip;

private:
    void OnDisable() override { Stop(); }

    BOOST_DESCRIBE_CLASS(FigureAnimation, (Core::BaseAnimationComponent), (Clip), (), ())
};

}  // namespace SlotsEngine
