#pragma once

#include "slots/view/icons/IReelIcon.h"

namespace Engine {
class Sorted;
}

namespace SlotsEngine {

class IconAnimator;

/// An ordinary icon, and the base of all others. It animates through the `IconAnimator` of its object, if there is one.
class BaseReelIcon : public IReelIcon {
public:
    /// The drawing order of its face while it is neither locked nor animated.
    static constexpr int kReelOrder = 0;

    int IconId() const override { return id_; }
    void SetIconId(int iconId) override;
    void ReInitIcon() override;

    const Engine::Tween& Tweener() const final { return tweener_; }
    void SetTweener(Engine::Tween tweener) final;

    Ref<SceneObject> GetIconBack() const final { return IconBack; }
    void ShowBack() final;

    float Animate(AnimationTypes animType, bool loop) override;
    void StopAnimation(AnimationTypes animType) override;
    void Land() final { BaseReelIcon::Animate(AnimationTypes::Landing, false); }

    /// The symbol's sprite, or the sorting group of its parts. When not set, that of the icon's own object.
    Ref<Engine::Sorted> Face;
    Ref<SceneObject> IconBack;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Runs at creation and each time the icon is given an id.
    virtual void Init();
    /// All its animations of this type have finished.
    virtual void OnAnimated(AnimationTypes /*animType*/) {}

private:
    int id_ = 0;
    Ref<IconAnimator> animator_;
    Engine::Tween tweener_;
    bool isDestroyed_ = false;

    BOOST_DESCRIBE_CLASS(BaseReelIcon, (IReelIcon), (Face, IconBack), (), (id_))
};

}  // namespace SlotsEngine
