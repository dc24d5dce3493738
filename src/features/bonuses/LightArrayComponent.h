#pragma once

#include <vector>

#include "core/sound/AudioClipObject.h"
#include "engine/base/Event.h"
#include "engine/objects/Component.h"

namespace View {
class ShaderOverlayConfigComponent;
}

namespace Features {

/// Two rows of bulbs that light one after another from the first to the last, and go dark from the last to the first.
/// A bulb is an overlay whose intensity is its brightness.
class LightArrayComponent final : public Engine::Component {
public:
    enum class States { Idle, LightingUp, Lighted, FadingOut };

    /// Lights the rows (true) or darkens them (false).
    void SetActive(bool value);
    bool IsAnimating() const { return isAnimating_; }
    bool IsLightingUp() const { return isLightingUp_; }

    /// Once at the end of each animation, with its direction: true when lit.
    Event<bool> AnimationFinished;

    // Each holds its row: the overlays on it and its active descendants, in hierarchy order.
    Ref<SceneObject> LeftConteiner;
    Ref<SceneObject> RightConteiner;
    float Multiply = 1.8f;  // intensity of a lit bulb
    float LightTime = 2;    // seconds the right row takes
    /// Optional: played as the rows begin to light.
    Core::SoundClip LightUpSound;

private:
    struct Bulb {
        Ref<View::ShaderOverlayConfigComponent> Light;
        States State = States::Idle;
    };
    using Row = std::vector<Bulb>;

    void OnCreate() override;
    void OnUpdate() override;

    /// Whether the row has reached the end of the running animation.
    bool StepRow(Row& row, float dt) const;
    void AnimateLight(Bulb& bulb, float dt) const;

    Row left_;
    Row right_;
    float speed_ = 1;  // seconds from dark to full, a bulb
    bool isAnimating_ = false;
    bool isLightingUp_ = false;

    BOOST_DESCRIBE_CLASS(LightArrayComponent, (Engine::Component),
                         (LeftConteiner, RightConteiner, Multiply, LightTime, LightUpSound), (), ())
};

}  // namespace Features
