/*
 * Builds a large picture from several icons, each of which shifts the whole sprite and clips it to
 * its own part. The id less `BaseId` gives the part, counted from 1 in the single column and from
 * 0 in the grid.
 */
#include "slots/view/icons/DividedIcons.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/SpriteRenderer.h"
#include "slots/view/icons/IconAnimator.h"

namespace SlotsEngine {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

void BaseDividedReelIcon::ReInitIcon() {
    BaseReelIcon::ReInitIcon();
    UpdateDividedIcon();
}

void BaseDividedReelIcon::StopAnimation(AnimationTypes) {
    if (IconSpriteAnimator) IconSpriteAnimator->Stop(AnimationTypes::Payline);
}

void BaseDividedReelIcon::UpdateDividedIcon() {
    constexpr int kMostParts = 10;
    // An icon has id 0 until it is given another, and its picture is then left as it is.
    if (IconId() == 0) return;
    const auto part = static_cast<float>(std::clamp(IconId() - BaseId, 1, kMostParts));
    IconSprite->Object().SetLocalPosition(Vec3(0, (part - 1) * static_cast<float>(IconHeight), 0) + DeltaPosition);
    // With 3 parts and a `DeltaSize` of 1.2, the lower edge is 0.6, 0.2 and, raised from -0.2, 0.
    IconSprite->Clip = {{0, std::max(0.0f, 1 - DeltaSize * part / Parts)}, {1, 1}};
}

glm::ivec2 DividedMultiLineIcon::CurrentPartPosition() const {
    const int part = IconId() - BaseId;
    const int rows = Grid().y;
    // Rounds down even below zero, which keeps the row in range. With 3 rows, part 7 is column 2,
    // row 1, and part -1 is column -1, row 2.
    const auto column = static_cast<int>(std::floor(static_cast<double>(part) / rows));
    return {column, part - rows * column};
}

std::optional<int> DividedMultiLineIcon::GetNeighborId(glm::ivec2 displacement) const {
    const glm::ivec2 cell = CurrentPartPosition() + displacement;
    const glm::ivec2 grid = Grid();
    if (cell.x < 0 || cell.x >= grid.x || cell.y < 0 || cell.y >= grid.y) return std::nullopt;
    return BaseId + grid.y * cell.x + cell.y;
}

void DividedMultiLineIcon::UpdateDividedIcon() {
    CorrectSpriteSize();
    SetPartPosition();
}

void DividedMultiLineIcon::CorrectSpriteSize() {
    const Vec2 cell = CurrentPartPosition();
    const Vec2 grid = Grid();
    // Rows count downwards but the clip upwards: with 2 rows and a `DeltaSize` of 1, row 0 starts
    // at 0.5 and row 1 at 0.
    const Vec2 corner{cell.x / grid.x, 1 - (cell.y + DeltaSize) / grid.y};
    const Vec2 size = Vec2(1, DeltaSize) / grid;
    IconSprite->Clip = Rect::FromSize(glm::clamp(corner, 0.0f, 1.0f), glm::clamp(size, 0.0f, 1.0f));
}

void DividedMultiLineIcon::SetPartPosition() {
    const Vec2 cellSize = IconSprite->DrawnSize() / Vec2(Grid());
    // The picture moves against the cell, left per column and up per row.
    const Vec2 step = Vec2(DeltaPosition) + Vec2(-cellSize.x, cellSize.y);
    IconSprite->Object().SetLocalPosition(BaseSpritePosition + Vec3(step * Vec2(CurrentPartPosition()), 0));
}

}  // namespace SlotsEngine
