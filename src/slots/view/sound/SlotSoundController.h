#pragma once

#include "engine/objects/Component.h"
#include "slots/view/sound/SlotSounds.h"

namespace SlotsEngine {

/// Makes a machine's sounds known while it is open, and changes between its main theme and that of its free spins.
class SlotSoundController : public Engine::Component {
public:
    enum class MusicState { Idle, MainTheme, FSTheme };

    /// When the slot is assembled. Starts the main theme.
    virtual void Init();
    /// The next spin brings the main theme in again.
    void FadeMusic() { currentState_ = MusicState::Idle; }

    MusicState CurrentState() const { return currentState_; }
    float FadeDelay() const { return currentState_ == MusicState::FSTheme ? FsFadeDelay : BaseFadeDelay; }
    float FadeDuration() const { return currentState_ == MusicState::FSTheme ? FsFadeDuration : BaseFadeDuration; }

    /// The theme changes only when a spin starts, never when one ends.
    bool FadeMusicOnSpin = false;
    // Seconds. No change of theme waits for the delays.
    float BaseFadeDelay = 1;
    float BaseFadeDuration = 0.5f;
    float FsFadeDelay = 1;
    float FsFadeDuration = 0.5f;
    SlotSounds Sounds;

protected:
    void OnDestroy() override;

    /// At the start of every step.
    virtual void StartSoundtrack();
    /// At the end of a spin.
    virtual void FadeSoundtrack();

private:
    void PlayTheme(MusicState theme);

    MusicState currentState_ = MusicState::Idle;

    BOOST_DESCRIBE_CLASS(SlotSoundController, (Engine::Component),
                         (FadeMusicOnSpin, BaseFadeDelay, BaseFadeDuration, FsFadeDelay, FsFadeDuration, Sounds,
                          FadeMusic),
                         (), ())
};

}  // namespace SlotsEngine
