/*
 * Chooses the picture by the icon's id before the base set-up; an id missing from `SpriteNames`
 * serves as the sprite name itself.
 */
#include "slots/view/icons/IconWithSprite.h"

#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"

namespace SlotsEngine {

void IconWithSprite::Init() {
    Sprite->SetSprite(Engine::Resources::Find<Engine::Sprite>(SpriteNames->GetValue(IconId())));
    BaseReelIcon::Init();
}

}  // namespace SlotsEngine
