#pragma once

#include <optional>

#include "slots/view/icons/BaseReelIcon.h"

namespace Engine {
class SpriteRenderer;
}

namespace SlotsEngine {

/// One row's part of a picture that spans several rows. Part k, counted from 1 at the top, has the id `BaseId + k`.
class BaseDividedReelIcon : public BaseReelIcon {
public:
    void ReInitIcon() override;
    /// Stops the sprite's line animation, whatever the type.
    void StopAnimation(AnimationTypes animType) override;

    float Parts = 3;
    int BaseId = 0;
    /// How far the picture shifts from one part to the next.
    int IconHeight = 0;
    Engine::Vec3 DeltaPosition{0, -25, 0};
    /// The height that shows, in parts. Above 1 the parts overlap, which hides the seams.
    float DeltaSize = 1.2f;
    /// The whole picture.
    Ref<Engine::SpriteRenderer> IconSprite;
    Ref<IconAnimator> IconSpriteAnimator;
    Engine::Vec3 BaseSpritePosition{0};

protected:
    /// Moves and clips the picture to the part that the id names.
    virtual void UpdateDividedIcon();

private:
    BOOST_DESCRIBE_CLASS(BaseDividedReelIcon, (BaseReelIcon),
                         (Parts, BaseId, IconHeight, DeltaPosition, DeltaSize, IconSprite, IconSpriteAnimator,
                          BaseSpritePosition),
                         (), ())
};

/// One cell of a picture that spans reels and rows. The ids run from `BaseId` down each column, left to right.
class DividedMultiLineIcon final : public BaseDividedReelIcon {
public:
    /// Its column and row in the picture.
    glm::ivec2 CurrentPartPosition() const;
    /// The id of the part so many reels to the right and rows down; none outside the picture.
    std::optional<int> GetNeighborId(glm::ivec2 displacement) const;

    /// The picture's columns and rows.
    Engine::Vec2 DividedSize{1};

private:
    void UpdateDividedIcon() override;

    glm::ivec2 Grid() const { return glm::max(glm::ivec2(DividedSize), 1); }
    void CorrectSpriteSize();
    void SetPartPosition();

    BOOST_DESCRIBE_CLASS(DividedMultiLineIcon, (BaseDividedReelIcon), (DividedSize), (), ())
};

}  // namespace SlotsEngine
