#include "core/sound/SoundsLoaderController.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"

namespace Core {

namespace {

SoundTable ByOwnName(const std::vector<SoundClip>& clips) {
    SoundTable table;
    for (const SoundClip& clip : clips) {
        if (clip) table.emplace(clip->Name(), clip);
    }
    return table;
}

}  // namespace

void SoundsLoaderController::OnCreate() {
    if (GameCore::Active()) Sound().AddClips(ByOwnName(sfxClips), ByOwnName(musicClips));
}

void SoundsLoaderController::OnDestroy() {
    if (!LoadOnce && GameCore::Active()) Sound().RemoveClips(ByOwnName(sfxClips), ByOwnName(musicClips));
}

}  // namespace Core
