#pragma once

#include <string_view>

#include "core/base/DisposableObject.h"
#include "core/popups/AbstractPopup.h"

namespace Engine {
class Slider;
}

namespace View {

/// The settings popup: the two volumes, which apply at once and are kept, the social link and the support desk.
class SettingsController final : public Core::AbstractPopup {
public:
    void ChangeMusicVolume(float value);
    void ChangeSfxVolume(float value);
    static void SaveChangesToPrefs();

    Ref<Engine::Slider> SoundVolume;
    Ref<Engine::Slider> MusicVolume;
    /// A smaller move of a slider is ignored, and this near to its top it gives full volume.
    float VolumeCntrTolerance = 0.02f;

    // Optional.
    Ref<Engine::Button> FacebookBtn;
    Ref<Engine::Button> ProfileBtn;  // takes its place once the account is linked
    Ref<Engine::Button> SupportBtn;
    Ref<Engine::Button> StoryModeToggle;

private:
    void OnStart() override;
    void OnDestroy() override;

    void BindButtons();
    void BindSliders();
    void FacebookManagerOnOnSuccess();
    static void SwitchSound();

    /// Moves `volume` to the slider's `value` and stores it, unless that is too small a change.
    bool TakeVolume(float& volume, float value, std::string_view prefsKey);

    float cachedSoundVolume_ = 1;
    float cachedMusicVolume_ = 1;
    Core::DisposeToken saveToPrefsDelay_;

    BOOST_DESCRIBE_CLASS(SettingsController, (Core::AbstractPopup),
                         (SoundVolume, MusicVolume, VolumeCntrTolerance, FacebookBtn, ProfileBtn, SupportBtn,
                          StoryModeToggle),
                         (), ())
};

}  // namespace View
