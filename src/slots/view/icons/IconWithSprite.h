#pragma once

#include "engine/content/Asset.h"
#include "slots/view/icons/BaseReelIcon.h"
#include "slots/view/icons/GameDictionaryData.h"

namespace Engine {
class SpriteRenderer;
}

namespace SlotsEngine {

/// One template for many ids: it picks its picture by the id it is given.
class IconWithSprite final : public BaseReelIcon {
public:
    Ref<Engine::SpriteRenderer> Sprite;
    Engine::Asset<GameDictionaryData> SpriteNames;

private:
    void Init() override;

    BOOST_DESCRIBE_CLASS(IconWithSprite, (BaseReelIcon), (Sprite, SpriteNames), (), ())
};

}  // namespace SlotsEngine
