#pragma once

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"

namespace View {

/// The press of a button. Silent in a scene that is shown without the game.
inline void PlayClickSound() {
    if (Core::GameCore::Active()) Core::Sound().PlaySfx(Core::Sounds::DefaultBtnSfx);
}

}  // namespace View
