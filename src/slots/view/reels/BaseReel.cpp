/*
 * Keeps one column's list of icons, indexed by row, in step with the scene: an icon put into a row
 * becomes a child of the reel, and the one it replaces goes back to the pool. Lock icons live in a
 * map of their own and cover the row's icon, which stays hidden until the lock is removed. While
 * Locked is set, the row operations leave the list alone, because the move controller works on its
 * own copy and hands that back when the reel stands. Group, IconFactory and RotateController must
 * be set before ReInit runs.
 */
#include "slots/view/reels/BaseReel.h"

#include <algorithm>
#include <utility>

#include "core/pool/LocalObjectPool.h"
#include "engine/draw/Mask.h"
#include "engine/reflect/Instantiate.h"
#include "slots/engine/SlotConstants.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/SlotsConst.h"
#include "slots/view/reels/motion/BaseMoveController.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// A smaller z is nearer, so row 2 at -0.02 overlaps row 1 at -0.01.
constexpr float kDepthPerRow = -0.01f;
constexpr float kMaskDepth = 0.01f;

}  // namespace

void BaseReel::ReInit() {
    InitMask(Group->MaskTemplate, true);
    InitMask(Group->MaskTemplate, false);
    // The list is emptied before its icons are returned; otherwise SetIconAtIndex would find them
    // still in their rows and send them to the pool a second time.
    for (const Ref<IReelIcon>& icon : std::exchange(Icons, {})) ReturnToPool(icon);
    GenerateRandomReel();
    OnReelInit.Raise(Object());
}

void BaseReel::SetIconCount(int count) {
    const int before = std::exchange(IconCount, count);
    if (upperMask_) upperMask_->Object().SetLocalPosition(GetMaskPosition(true));
    if (downMask_) downMask_->Object().SetLocalPosition(GetMaskPosition(false));
    if (Locked) return;
    // Runs from the bottom up, so the first call grows the list to its full size: going from 3
    // rows to 5 fills row 4, then row 3. A lower count adds nothing and leaves the surplus icons
    // in the list.
    for (int row = count - 1; row >= before; --row) SetIconAtIndex(IconFactory->GetRandomIcon(), row, true);
}

Vec3 BaseReel::GetIconDefaultPosition(int iconIndex, bool isAnchorCenter) const {
    // y falls as rows go down. With icons of 100 by 100 and no empty space, row 1 has its corner
    // at (0, -100) and its centre at (50, -150). Row numbers outside the window work too: -1 is
    // the cell just above it.
    Vec2 position{EmptySpace.Min.x, -EmptySpace.Min.y - RowPitch() * static_cast<float>(iconIndex)};
    if (isAnchorCenter) position += Vec2(IconWidth, -IconHeight) * 0.5f;
    return {position, 0};
}

Vec3 BaseReel::GetIconDefaultPositionZOrder(int iconIndex, bool isAnchorCenter) const {
    return GetIconDefaultPosition(iconIndex, isAnchorCenter) + Vec3(0, 0, kDepthPerRow * static_cast<float>(iconIndex));
}

Ref<IReelIcon> BaseReel::GetIconAtIndex(int iconIndex) const {
    if (Locked || iconIndex < 0 || iconIndex >= std::ssize(Icons)) return nullptr;
    return Icons[iconIndex];
}

int BaseReel::GetIconIndex(const Ref<IReelIcon>& icon) const {
    const auto found = std::find(Icons.begin(), Icons.end(), icon);
    return found == Icons.end() ? -1 : static_cast<int>(found - Icons.begin());
}

void BaseReel::SetIconAtIndex(const Ref<IReelIcon>& newIcon, int iconIndex, bool updatePosition) {
    if (Locked) return;
    if (!newIcon) return Core::AppLogger::LogErrorCh(SlotsLoggerChannels::SlotsGlobal, "new icon is null");

    if (iconIndex >= std::ssize(Icons)) Icons.resize(iconIndex + 1);
    const Ref<IReelIcon> replaced = std::exchange(Icons.at(iconIndex), newIcon);
    // Setting the icon that already stands in the row must not send it to the pool while it is
    // still shown.
    if (replaced != newIcon) ReturnToPool(replaced);
    if (updatePosition) {
        // This position has depth 0, which is why GenerateRandomReel ends with ResetDepth.
        Place(*newIcon, GetIconDefaultPosition(iconIndex));
    } else {
        newIcon->Object().SetParent(&Object());
    }
}

Ref<IReelIcon> BaseReel::RemoveIconAtIndex(int iconIndex, bool destroy) {
    const Ref<IReelIcon> icon = iconIndex < IconCount ? GetIconAtIndex(iconIndex) : nullptr;
    if (!icon) return nullptr;
    // The row is emptied, not erased, so the rows below keep their numbers.
    Icons[iconIndex] = nullptr;
    if (destroy) {
        ReturnToPool(icon);
    } else {
        icon->Object().SetParent(nullptr);
    }
    return icon;
}

void BaseReel::StopAnimations() {
    for (const Ref<IReelIcon>& icon : Icons) {
        if (!icon) continue;
        icon->Tweener().Complete();
        icon->StopAnimation(AnimationTypes::Payline);
    }
    ResetDepth();
}

void BaseReel::ResetDepth() {
    StackInDepth(Icons);
}

void BaseReel::AddLockIconAtIndex(const Ref<IReelIcon>& icon, int iconIndex, bool needBackForLock) {
    // Comes first because it shows the row's own icon again, which is then hidden for the new
    // lock.
    RemoveLockIconAtIndex(iconIndex);
    icon->ReInitIcon();
    if (needBackForLock) icon->ShowBack();
    Place(*icon, GetIconDefaultPosition(iconIndex) + SlotsLayerConst::IconLockLayer);
    if (const Ref<IReelIcon> own = GetIconAtIndex(iconIndex)) own->Object().SetActive(false);
    lockedIcons_[iconIndex] = icon;
}

void BaseReel::RemoveLockIconAtIndex(int iconIndex) {
    // Takes the entry out of the map but holds on to its icon until the end of the method. A row
    // without a lock gives an empty node.
    const auto lock = lockedIcons_.extract(iconIndex);
    if (!lock) return;
    if (const Ref<SceneObject> back = lock.mapped()->GetIconBack()) back->SetActive(false);
    ReturnToPool(lock.mapped());
    ActivateHidedIcon(iconIndex);
}

void BaseReel::UnlockIcons() {
    while (!lockedIcons_.empty()) RemoveLockIconAtIndex(lockedIcons_.begin()->first);
}

void BaseReel::InitMask(const Ref<SceneObject>& maskTemplate, bool upper) {
    Ref<Engine::Mask>& mask = upper ? upperMask_ : downMask_;
    // ReInit runs repeatedly, and without this each run would leave another pair of masks.
    if (mask) mask->Object().DestroyNow();
    if (!maskTemplate) return;

    const Ref<SceneObject> copy = Engine::Instantiate(maskTemplate, &Object());
    copy->SetLocalPosition(GetMaskPosition(upper));
    copy->SetLocalScale(Vec3(1));
    copy->SetLocalRotation(Vec3(0));
    mask = copy->Find<Engine::Mask>();
    mask->Size = Vec2(IconWidth + EmptySpace.Min.x, RowPitch() * static_cast<float>(MaskSize)) + MaskExtraSize;
}

// The template pivots at its lower left, so the upper mask starts at the reel's origin and rises.
// With no empty space, a pitch of 100, IconCount 3 and MaskSize 3, the lower one starts at y -600
// and is 300 high, ending at the window's bottom edge, -300. Half of MaskExtraSize is taken off so
// that the mask grows equally on both sides.
Vec3 BaseReel::GetMaskPosition(bool upper) const {
    const Vec3 corner = GetIconDefaultPosition(upper ? 0 : MaskSize + IconCount, false);
    const Vec2 shift{-EmptySpace.Min.x, upper ? EmptySpace.Min.y : EmptySpace.Size().y};
    return corner + Vec3(shift - MaskExtraSize * 0.5f, kMaskDepth);
}

void BaseReel::GenerateRandomReel() {
    for (int row = 0; row < IconCount; ++row) SetIconAtIndex(RotateController->GetNextRandomIcon(), row, true);
    ResetDepth();
}

void BaseReel::ActivateHidedIcon(int iconIndex) {
    if (const Ref<IReelIcon> own = GetIconAtIndex(iconIndex)) own->Object().SetActive(true);
}

void BaseReel::Place(const IReelIcon& icon, Vec3 position) {
    SceneObject& object = icon.Object();
    // The parent is set before position and scale, which are relative to it.
    object.SetParent(&Object());
    object.SetLocalPosition(position);
    object.SetLocalScale(Vec3(1));
}

Vec3 Reel3D::GetMaskPosition(bool upper) const {
    return BaseReel::GetMaskPosition(upper) + Vec3(upper ? UpperMaskShift : DownMaskShift, 0);
}

void StackInDepth(const ReelIcons& icons) {
    // Replaces z alone, so it can be used while the icons are between rows. An empty place still
    // counts: icons at places 0 and 2 get 0 and -0.02.
    for (size_t place = 0; place < icons.size(); ++place) {
        if (!icons[place]) continue;
        SceneObject& object = icons[place]->Object();
        object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), kDepthPerRow * static_cast<float>(place)));
    }
}

void ReturnToPool(const Ref<IReelIcon>& icon) {
    if (!icon) return;
    // Tweens have to end before the pool gets the object, or they would go on moving it after it
    // has been handed out again.
    icon->SetTweener({});
    Engine::Tween::KillAll(icon->Object());
    Core::LocalObjectPool::Destroy(&icon->Object());
}

}  // namespace SlotsEngine
