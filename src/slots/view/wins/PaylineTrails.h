#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "slots/view/wins/BaseLinesAnimator.h"

namespace SlotsEngine {

/// Draws paylines across the reels, each running in from the left when it is shown.
class PaylineTrails final : public Engine::Renderer {
public:
    void Show(const SlotPayline& payline);
    void Hide(const SlotPayline& payline);

    void Draw(Engine::Canvas& canvas) const override;
    Engine::Rect LocalBounds() const override { return bounds_; }

    /// A stretch of line from left to right; only its middle is used.
    Engine::Asset<Engine::Sprite> Sprite;
    float Width = 60;      // with the glow
    float RunTime = 0.3f;  // seconds from the first reel to the last

private:
    struct Trail {
        std::vector<Engine::Vec2> Points;  // none while it is hidden
        double ShownAt = 0;
    };

    void DrawTrail(Engine::Canvas& canvas, const Trail& trail) const;

    std::vector<Trail> trails_;  // by line id
    Engine::Rect bounds_;

    BOOST_DESCRIBE_CLASS(PaylineTrails, (Engine::Renderer), (Sprite, Width, RunTime), (), ())
};

/// Marks the winning cells, and traces their whole payline as well.
class TracedLinesAnimator final : public BaseLinesAnimator {
public:
    Ref<PaylineTrails> Trails;

private:
    void ShowLine(const SlotPayline& payline, bool animateIcon) override;
    void HideLine(const SlotPayline& payline, bool animateIcon) override;

    BOOST_DESCRIBE_CLASS(TracedLinesAnimator, (BaseLinesAnimator), (Trails), (), ())
};

}  // namespace SlotsEngine
