#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/content/Asset.h"
#include "engine/objects/Component.h"

namespace Engine {
class ProgressBar;
struct Sprite;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace SlotsEngine::Missions {

class MissionModel;

/// The strip of a slot's console that shows the running mission. It is hidden until `Init`, and keeps its last picture
/// once the mission is over.
class MissionView final : public Engine::Component {
public:
    void Init(const Ref<MissionModel>& model);
    /// The bar climbs at its own pace unless `instantSet`; it always falls at once.
    void SetProgress(bool instantSet);

    Ref<Engine::Text> Description;
    /// Only a timed mission shows it.
    Ref<Engine::Text> Time;

    Ref<Engine::ProgressBar> ProgressBar;
    /// Its parent stands at the start of the bar.
    Ref<SceneObject> Pointer;
    Ref<Engine::Text> PointerText;

    /// Shows one of `Pictures`, unless the mission has an icon to collect: that goes under `IconParent`.
    Ref<Engine::SpriteRenderer> MissionTypeSprite;
    Ref<SceneObject> IconParent;
    /// By names such as "WinNCoins_Small".
    Engine::OrderedMap<std::string, Engine::Asset<Engine::Sprite>> Pictures;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowIcon(int iconId) const;

    Ref<MissionModel> model_;

    BOOST_DESCRIBE_CLASS(MissionView, (Engine::Component),
                         (Description, Time, ProgressBar, Pointer, PointerText, MissionTypeSprite, IconParent,
                          Pictures),
                         (), ())
};

}  // namespace SlotsEngine::Missions
