#pragma once

#include <optional>
#include <span>
#include <vector>

#include "slots/view/icons/IReelIcon.h"

namespace SlotsEngine {

class BaseReel;

enum class RotatorState { IDLE, STARTING, SPINNING, STOPPING };

/// Where an icon joins a moving column.
enum class ReelEnd { Top, Bottom };

/// Takes one reel through a spin and lands it on the combination it is given. The starter, rotator and stopper on its
/// object do the moving, and a phase without one is skipped. It never decides to stop: its subclasses do.
///
/// A call that does not suit the state is ignored, so a late or repeated one does no harm.
class BaseMoveController : public Engine::Component {
public:
    RotatorState State() const { return state_; }

    // A spin

    virtual void StartSpin();
    /// From the top row down. A standing reel shows it at once; any other keeps it for the landing.
    virtual void SetCombination(std::span<const int> combination);
    /// This spin has no result for the reel, so it need not wait for one.
    void ExpectNoCombination() { awaitsCombination_ = false; }
    /// Begins the landing, with the combination stacked above the icons in flight.
    virtual void Stopping();

    // For the starter, the rotator and the stopper

    virtual void SpinStarted();
    virtual void SpinStopped();
    /// The moving column; empty while the reel stands.
    const ReelIcons& Icons() const { return icons_; }
    virtual Ref<IReelIcon> GetNextRandomIcon();
    /// One row above the top icon, or a window's height below it.
    virtual void AddNextIcon(const Ref<IReelIcon>& icon, ReelEnd end);
    virtual void RemoveIconAt(int index);

    // For the reel group and others

    /// The reel has just been filled.
    virtual void AddStartBordersIcons() {}
    /// From now on the slot controller steps it, instead of the frame.
    void SetCustomUpdate();
    void AddStopListener(Callback<void(BaseMoveController&)> callback);
    void AddStateChangeListener(Callback<void(BaseMoveController&, RotatorState)> callback);

    Event<RotatorState> OnStateChanged;
    Event<> OnReelStopped;

    /// When not set, the one on its own object.
    Ref<BaseReel> Reel;
    int ReelId = 0;
    /// The reel's strip.
    std::vector<int> ReelMap;
    /// When off, the reel goes through the states of a spin without moving.
    bool RotateEnabled = true;
    bool UseCustomUpdate = false;
    /// The icons that stay below the window after a landing, for the next wind-up to show.
    int NumTempIcons = 2;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void DoUpdate();
    virtual void DoStartSpin();
    /// Each frame while it turns.
    virtual void RotateStep() {}
    virtual Ref<IReelIcon> CreateIcon(int iconId);
    virtual void RemoveTempIcons();

    /// Landing now would show icons that were not computed.
    bool IsWaitingForCombination() const { return RotateEnabled && awaitsCombination_; }
    /// It lasts until the next spin starts.
    const std::optional<std::vector<int>>& FinalCombination() const { return finalCombination_; }
    /// Seconds since it began to turn.
    double RotationTime() const;
    /// The icon that was there goes back to the pool.
    void ReplaceIconAt(int index, const Ref<IReelIcon>& icon);

private:
    void SetState(RotatorState state);
    /// `index` counts rows from the top icon of the moving column.
    void UpdatePosition(const IReelIcon& icon, int index);

    RotatorState state_ = RotatorState::IDLE;
    ReelIcons icons_;
    std::optional<std::vector<int>> finalCombination_;
    bool awaitsCombination_ = false;
    double startRotationTime_ = 0;

    BOOST_DESCRIBE_CLASS(BaseMoveController, (Engine::Component), (Reel, RotateEnabled, UseCustomUpdate, NumTempIcons),
                         (), ())
};

}  // namespace SlotsEngine
