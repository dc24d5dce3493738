/*
 * Names the sound clips of a bonus game, which its controller loads at the start and unloads when
 * it is destroyed.
 */
#pragma once

#include "core/sound/SoundLoader.h"

namespace SlotsEngine {

/// A bonus game's clips, played as "BG_" and the field's name.
struct BonusGameSounds final : Core::SoundSet<BonusGameSounds> {
    std::string_view Prefix() const override { return "BG_"; }

    Core::MusicClipAttribute Music;
    Core::SoundClip ButtonBlue;
    Core::SoundClip ButtonRed;
    Core::SoundClip MechanicStart;
    Core::SoundClip MechanicStop;
    Core::SoundClip CoinsIncrement;
    Core::SoundClip MultyplyChnage;
    Core::SoundClip pt_fly;
    Core::SoundClip FinalPopupAppear;
    Core::SoundClip FinalPopupClick;

    // Field names are part of the clip names, spelling included: `ButtonBlue` is what the
    // controllers play as "BG_ButtonBlue". Renaming a field therefore means renaming its clip and
    // those calls.
    BOOST_DESCRIBE_CLASS(BonusGameSounds, (Core::SoundLoader),
                         (Music, ButtonBlue, ButtonRed, MechanicStart, MechanicStop, CoinsIncrement, MultyplyChnage,
                          pt_fly, FinalPopupAppear, FinalPopupClick),
                         (), ())
};

}  // namespace SlotsEngine
