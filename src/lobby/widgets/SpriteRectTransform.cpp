/*
 * Polls the anchored rectangle's size at an interval and, when it differs from the remembered one,
 * resizes the sprites to it. A changed picture is refitted at once through the handler that
 * FindSpriteComponents adds, using the remembered size.
 */
#include "lobby/widgets/SpriteRectTransform.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/widgets/AnchoredRect.h"

namespace View {

using namespace Engine;

const SpriteRectTransform::SpriteList& SpriteRectTransform::FindSpriteComponents() {
    const SpriteList known = std::exchange(sprites_, Object().FindAll<SpriteRenderer>());
    for (const Ref<SpriteRenderer>& sprite : sprites_) {
        // A sprite from the previous list already has its handler, and a second one would repeat
        // the work on each change.
        if (std::find(known.begin(), known.end(), sprite) != known.end()) continue;
        sprite->OnSpriteChanged.Add(Bind(this, [this, sprite] { UpdateScale(*sprite); }));
    }
    return sprites_;
}

void SpriteRectTransform::UpdateBounds() {
    const Ref<AnchoredRect> rect = Object().Find<AnchoredRect>();
    if (!rect || rect->Size() == transformSize_) return;
    transformSize_ = rect->Size();
    RescaleSprites();
}

void SpriteRectTransform::RescaleSprites() {
    // Sprites may have been destroyed since they were found, and the loop below dereferences each
    // one.
    std::erase_if(sprites_, [](const Ref<SpriteRenderer>& sprite) { return !sprite; });
    if (Sprites().empty()) return;
    for (const Ref<SpriteRenderer>& sprite : sprites_) UpdateScale(*sprite);

    const SpriteRenderer& first = *sprites_.front();
    const Ref<AnchoredRect> rect = Object().Find<AnchoredRect>();
    if (rect && first.Sprite) rect->Pivot = first.Pivot.value_or(first.Sprite->Pivot);
}

void SpriteRectTransform::UpdateScale(SpriteRenderer& sprite) const {
    // A 50 by 20 picture in a 100 by 100 rectangle has scale 2 by 5, so the size becomes 100 by
    // 100.
    if (sprite.Sprite) sprite.Size = sprite.Sprite->Size * Vec2(GetSpriteScale(sprite));
}

Vec3 SpriteRectTransform::GetSpriteScale(const SpriteRenderer& sprite) const {
    return {glm::abs(transformSize_ / sprite.Sprite->Size), 1};
}

void SpriteRectTransform::OnLateUpdate() {
    if (watch_.IsDue(UpdateFrequency)) UpdateBounds();
}

}  // namespace View
