#include "core/sound/SoundLoader.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/sound/SoundManager.h"

namespace Core {

namespace {

constexpr float kResumeSeconds = 0.2f;

void SilenceMusic() {
    if (GameCore::Active()) Sound().FadeOutMusic(0, 0);
}

void RestoreMusic(float level) {
    if (GameCore::Active()) Sound().FadeOutMusic(kResumeSeconds, level);
}

}  // namespace

void SoundLoader::LoadSounds() {
    if (isLoaded_ || !GameCore::Active()) return;
    isLoaded_ = true;
    FollowPauses();
    CollectClips();
    Sound().AddClips(sfxClips_, musicClips_);
}

void SoundLoader::UnLoadSounds() {
    if (isLoaded_ && GameCore::Active()) Sound().RemoveClips(sfxClips_, musicClips_);
}

void SoundLoader::PauseSoundtrack() {
    SilenceMusic();
}

void SoundLoader::ResumeSoundtrack() {
    RestoreMusic(MusicVolume);
}

void SoundLoader::AddTo(SoundTable& table, std::string_view field, const SoundClip& clip) const {
    if (clip) table.emplace(std::string(Prefix()).append(field), clip);
}

// The listeners outlive the set but do not keep it: its decoded music is megabytes, for every visit to a scene.
void SoundLoader::FollowPauses() {
    const Ref<SoundLoader> set = this;
    Events().AddListener(AppEvents::GameTeardown, Unowned([set] { set ? set->PauseSoundtrack() : SilenceMusic(); }));
    Events().AddListener(AppEvents::GameRestored,
                         Unowned([set, level = MusicVolume] { set ? set->ResumeSoundtrack() : RestoreMusic(level); }));
}

}  // namespace Core
