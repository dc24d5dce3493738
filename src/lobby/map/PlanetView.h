#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/content/Asset.h"
#include "engine/objects/Component.h"

namespace Engine {
class Button;
class SpriteRenderer;
class Text;
struct Sprite;
}  // namespace Engine

namespace View {

/// One planet of the map: in a bubble while it is locked, ticked off once it is complete, and with its button while
/// it is the active one.
class PlanetView final : public Engine::Component {
public:
    enum class State { Locked, Active, Complete };

    /// `icon` names a sprite; `height` and `width` are percentages.
    void Init(const std::string& icon, State state, int height, int width);
    /// In map coordinates.
    void SetPosition(float x, float y, float z);
    /// The height scales x and the width y: the server's planets are sized for that.
    void SetSprite(const std::string& name, int height, int width);
    /// Whether the way here comes from below or from above.
    void SetRouteRising(bool rising);

    Event<>& OnClick();

    // The change of planet. These replay the way into the state that `Init` has already given.

    /// From active to complete.
    Routine AnimateDone();
    /// Looks locked until `AnimateEnable`.
    void AwaitShip();
    /// From locked to active.
    Routine AnimateEnable();

    /// Where the map's scroll area is; map coordinates count from the world's origin.
    Engine::Vec3 ParentPosition{0};

    Ref<Engine::SpriteRenderer> Planet;
    /// Shows the planet inside the bubble.
    Ref<Engine::SpriteRenderer> Preview;
    /// Holds both, and has `RestingScale` unless the planet is active.
    Ref<SceneObject> Body;
    float RestingScale = 0.7f;

    /// Holds the button and the two panels.
    Ref<SceneObject> ButtonsParent;
    Ref<Engine::Button> Button;
    Ref<SceneObject> LockPanel;
    Ref<SceneObject> DonePanel;
    /// Shown when the bubble bursts.
    Ref<SceneObject> UnlockEffect;

    /// They show the object's name.
    std::vector<Ref<Engine::Text>> NameLabels;
    Ref<Engine::SpriteRenderer> Crest;
    /// By the planets' icons.
    Engine::OrderedMap<std::string, Engine::Asset<Engine::Sprite>> Crests;

    // The way from the planet before.
    Ref<Engine::SpriteRenderer> RouteTravelled;
    Ref<Engine::SpriteRenderer> RouteAhead;

private:
    void ShowState(State state);
    void ShowLocked(bool locked);

    std::string icon_;
    int height_ = 0;
    int width_ = 0;

    BOOST_DESCRIBE_CLASS(PlanetView, (Engine::Component),
                         (Planet, Preview, Body, RestingScale, ButtonsParent, Button, LockPanel, DonePanel,
                          UnlockEffect, NameLabels, Crest, Crests, RouteTravelled, RouteAhead),
                         (), ())
};

}  // namespace View
