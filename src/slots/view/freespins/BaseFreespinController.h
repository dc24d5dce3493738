#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "slots/engine/spin/SeedGenerator.h"
#include "slots/view/freespins/AwardIcons.h"
#include "slots/view/hud/BaseAutospinController.h"

namespace SlotsEngine {

enum class FSAnimationTypes;

/// Plays a series of free spins from its award to its payment. The spins left, their bet and the win so far are kept in
/// the `FreespinModel` all along, so a series that is left goes on at the next visit. Only its end pays its win.
///
/// In a slot with `NoFreespins` it is there, but never starts one.
class BaseFreespinController : public BaseAutospinController {
public:
    void Init() override;

    /// After a spin has been paid, or when the slot opens. True if a series begins, resumes, grows or, with no spins
    /// left, ends; this controller then leaves FINAL_STEP itself.
    bool CheckFS();
    /// Moves the free spins that the last spin has won into the model, where they wait for `CheckFS`. False for none.
    bool StoreAward();

    /// A series is running.
    bool HasFreespins() const;
    /// A series is running, stored, or just won.
    bool HasSpinsToPlay() const;

protected:
    void SpinButtonDown() override {}
    void SpinButtonUp() override {}
    void OnIdle() override;
    void OnLinesRepresentAnimation() override;
    virtual void OnFSButton() { SpinOn(); }
    virtual void OnStartSpin();
    virtual void OnFinalStep();

private:
    /// The series' next spin, unless the player is leaving: its scene would go before the spin was shown.
    void SpinOn();
    void BeginSeries();
    void AnimateFsIcons();
    void DisableIconsAnimation();
    void PaySeries();
    void EndSeries();
    /// False when the scene has no such overlay.
    bool PlayOverlay(FSAnimationTypes type);
    void OnAnimated(FSAnimationTypes type);
    void OnWinChange(int64_t win);

    void SetFreespinsUI(bool enable);
    void UpdateFreespinsCounter(const std::string& fsCount);
    void ShowMultiplier(int multiplier);
    void LeaveFinalStep();

    AwardIcons animatedIcons_;
    std::optional<SeedGenerator> seedGenerator_;

    BOOST_DESCRIBE_CLASS(BaseFreespinController, (BaseAutospinController), (), (), ())
};

}  // namespace SlotsEngine
