#pragma once

#include <optional>
#include <vector>

#include "slots/engine/data/ReelMatrix.h"
#include "slots/view/reels/BaseReel.h"

namespace SlotsEngine {

enum class RotatorState;

/// A machine's reels, left to right: where the computed spin meets the picture. It starts them when the slot enters
/// STARTING, lands them on the windows it is given, and moves the slot's state machine on as they turn and stop.
///
/// A starter, rotator or stopper on its own object is copied to every reel that has none.
class SlotReelGroup : public Engine::Component {
public:
    /// Once, when the slot's data and state machine are there.
    void Init();
    /// Fills the reels anew.
    void ReInitReels();

    // A spin

    virtual void StartSpin();
    /// Turning reels will land on this window, and standing ones show it at once. Locked reels are passed over.
    virtual void SetCombination(const ReelMatrix& combination);
    bool IsAnyReelIdle() const;

    // Locks

    /// The player's locked reels may have changed.
    virtual void UpdateLockReels() {}
    /// Holds the icons of `reelIcons` over the cells where `lockIcons` is not 0.
    virtual void SetLockIcons(const ReelMatrix& reelIcons, const ReelMatrix& lockIcons, bool needBackForLock);
    virtual void SetLockIcon(int reelId, int iconPos, int iconId, bool needBackForLock);
    /// Whether there were any.
    virtual bool UnlockIcons();

    // Cells, as in `BaseReel`. A reel that does not exist is logged and gives nothing.

    Ref<IReelIcon> GetIconAtIndex(int reel, int icon) const;
    Ref<IReelIcon> GetIconAtIndex(SlotIconPosition cell) const { return GetIconAtIndex(cell.ReelId, cell.Position); }
    template <class T>
    Ref<T> GetIconAtIndex(int reel, int icon) const {
        return GetIconAtIndex(reel, icon).As<T>();
    }
    /// Throws when there is no icon.
    int GetIconId(int reel, int icon) const { return GetIconAtIndex(reel, icon)->IconId(); }
    int GetIconId(SlotIconPosition cell) const { return GetIconId(cell.ReelId, cell.Position); }
    void SetIconAtIndex(int reel, const Ref<IReelIcon>& newIcon, int iconIndex, bool setPosition);
    Ref<IReelIcon> RemoveIconAtIndex(int reel, int iconIndex, bool destroy);
    Ref<IReelIcon> RemoveIconAtIndex(SlotIconPosition cell, bool destroy) {
        return RemoveIconAtIndex(cell.ReelId, cell.Position, destroy);
    }
    /// The cell's centre in the world.
    Engine::Vec3 GetIconDefaultPosition(int reel, int iconIndex) const;

    /// The visible cells of all reels, as they were when first asked.
    int GetIconsCount() const;
    /// The one on its own object, if any.
    Ref<SlotsEngine::IconFactory> IconFactory() const;

    std::vector<Ref<BaseReel>> Reels;
    /// Has a `Mask` that hides what is inside it and pivots at its lower left.
    Ref<SceneObject> MaskTemplate;

protected:
    /// The reels have been filled.
    virtual void AfterReelInit() {}

private:
    void Connect(BaseReel& reel, int reelId);
    void OnReelStateChanged(RotatorState state);
    Ref<BaseReel> FindReel(int reel) const;

    mutable std::optional<int> iconsCount_;

    BOOST_DESCRIBE_CLASS(SlotReelGroup, (Engine::Component), (Reels, MaskTemplate, ReInitReels), (), ())
};

}  // namespace SlotsEngine
