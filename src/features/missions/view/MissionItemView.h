#pragma once

#include "engine/content/Asset.h"
#include "engine/objects/Component.h"

namespace Core {
struct MissionConfig;
}

namespace Engine {
class AnchoredRect;
class Button;
struct Sprite;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace SlotsEngine::Missions {

/// One mission on the trail: done, current or locked. Only the current one can be clicked.
class MissionItemView final : public Engine::Component {
public:
    /// `offset` moves the entry from its place in the row.
    void Show(const Core::MissionConfig& config, Engine::Vec2 offset);
    void StartMission();
    /// The frame's rectangle.
    const Engine::AnchoredRect& GetHolder() const;

    /// Shown with all that is below it on the current entry only.
    Ref<Engine::Button> Button;
    Ref<Engine::Text> MissionName;
    Ref<Engine::AnchoredRect> MovableContent;

    Ref<Engine::SpriteRenderer> Holder;
    Engine::Asset<Engine::Sprite> NormalHolder;
    Engine::Asset<Engine::Sprite> LockedHolder;

    /// The picture of the mission's type, which a locked entry keeps secret.
    Ref<Engine::SpriteRenderer> IconImage;
    Ref<SceneObject> IconsContainer;

    // The marks of a done entry
    Ref<Engine::SpriteRenderer> Shadow;
    Ref<SceneObject> DoneCheck;
    Ref<SceneObject> Ribbon;

private:
    void OnCreate() override;

    int id_ = 0;

    BOOST_DESCRIBE_CLASS(MissionItemView, (Engine::Component),
                         (Button, MissionName, MovableContent, Holder, NormalHolder, LockedHolder, IconImage,
                          IconsContainer, Shadow, DoneCheck, Ribbon),
                         (), ())
};

}  // namespace SlotsEngine::Missions
