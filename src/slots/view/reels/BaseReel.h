#pragma once

#include <map>

#include "slots/view/icons/IReelIcon.h"

namespace Engine {
class Mask;
}

namespace SlotsEngine {

class BaseMoveController;
class IconFactory;
class SlotReelGroup;

/// One column of a machine: its grid, the icons that stand on it, and the masks that hide what is above and below the
/// window. Its origin is the window's top left. Row 0 is the top one, and the grid goes on beyond the window both ways.
///
/// While it is `Locked` its move controller has the icons, and the operations on them do nothing or give none.
class BaseReel : public Engine::Component {
public:
    /// Lays it out, rebuilds its masks, fills it with random icons and raises `OnReelInit`.
    virtual void ReInit();
    /// Changes the number of rows; new ones get random icons.
    virtual void SetIconCount(int count);

    // The grid, in the reel's own coordinates

    /// The centre of a row's cell, or its top left corner.
    virtual Engine::Vec3 GetIconDefaultPosition(int iconIndex, bool isAnchorCenter = true) const;
    /// The same, at the row's depth.
    Engine::Vec3 GetIconDefaultPositionZOrder(int iconIndex, bool isAnchorCenter = true) const;
    /// From one row to the next.
    float RowPitch() const { return IconHeight + EmptySpace.Size().y; }
    float ReelHeight() const { return RowPitch() * static_cast<float>(IconCount); }

    // The icons

    /// None for a row that is empty or does not exist.
    Ref<IReelIcon> GetIconAtIndex(int iconIndex) const;
    template <class T>
    Ref<T> GetIconAtIndex(int iconIndex) const {
        return GetIconAtIndex(iconIndex).As<T>();
    }
    /// -1 when it is not on this reel.
    int GetIconIndex(const Ref<IReelIcon>& icon) const;

    /// The icon that was there goes back to the pool. Without `updatePosition` the new one stays where it is on screen.
    virtual void SetIconAtIndex(const Ref<IReelIcon>& newIcon, int iconIndex, bool updatePosition);
    /// Empties a visible row and gives its icon, which has gone back to the pool (`destroy`) or to the top of the
    /// scene.
    virtual Ref<IReelIcon> RemoveIconAtIndex(int iconIndex, bool destroy);
    template <class T>
    Ref<T> RemoveIconAtIndex(int iconIndex, bool destroy) {
        return RemoveIconAtIndex(iconIndex, destroy).As<T>();
    }

    /// Brings every icon to rest and ends its line animation.
    void StopAnimations();
    /// Puts each icon a little in front of the one above it.
    virtual void ResetDepth();

    // Lock icons stand still over their rows while the reel turns behind them.

    /// Hides the row's own icon. An earlier lock icon of the row goes back to the pool.
    virtual void AddLockIconAtIndex(const Ref<IReelIcon>& icon, int iconIndex, bool needBackForLock);
    virtual void RemoveLockIconAtIndex(int iconIndex);
    virtual void UnlockIcons();
    const std::map<int, Ref<IReelIcon>>& LockedIcons() const { return lockedIcons_; }

    /// The visible rows.
    int IconCount = 3;
    float IconWidth = 100;
    float IconHeight = 100;
    /// Its corner is how far row 0 lies right of and below the origin; its height is the gap between rows.
    Engine::Rect EmptySpace;
    /// The height of each mask, in rows. It must cover all that a landing stacks above and pushes below the window.
    int MaskSize = 3;
    Engine::Vec2 MaskExtraSize{0};

    /// By row; after a spin there are more than `IconCount`, the last ones below the window.
    ReelIcons Icons;
    bool Locked = false;
    Event<SceneObject&> OnReelInit;

    // The move controller enters itself, and the group itself and its factory.
    Ref<BaseMoveController> RotateController;
    Ref<SlotReelGroup> Group;
    Ref<SlotsEngine::IconFactory> IconFactory;

protected:
    virtual void InitMask(const Ref<SceneObject>& maskTemplate, bool upper);
    /// Of its lower left corner.
    virtual Engine::Vec3 GetMaskPosition(bool upper) const;
    virtual void GenerateRandomReel();
    virtual void ActivateHidedIcon(int iconIndex);

private:
    void Place(const IReelIcon& icon, Engine::Vec3 position);

    std::map<int, Ref<IReelIcon>> lockedIcons_;
    Ref<Engine::Mask> upperMask_;
    Ref<Engine::Mask> downMask_;

    BOOST_DESCRIBE_CLASS(BaseReel, (Engine::Component),
                         (IconCount, IconWidth, IconHeight, EmptySpace, MaskSize, MaskExtraSize, RotateController,
                          IconFactory),
                         (), ())
};

/// A reel whose masks are shifted, for a frame that is drawn in perspective.
class Reel3D final : public BaseReel {
public:
    Engine::Vec2 UpperMaskShift{0};
    Engine::Vec2 DownMaskShift{0};

private:
    Engine::Vec3 GetMaskPosition(bool upper) const override;

    BOOST_DESCRIBE_CLASS(Reel3D, (BaseReel), (UpperMaskShift, DownMaskShift), (), ())
};

/// Gives each icon of a column the depth of its place, so that the lower ones overlap the upper.
void StackInDepth(const ReelIcons& icons);

/// Ends whatever moves the icon and gives it back to the pool. An empty handle is passed over.
void ReturnToPool(const Ref<IReelIcon>& icon);

}  // namespace SlotsEngine
