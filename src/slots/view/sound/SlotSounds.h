/*
 * Holds a machine's sound clips as described fields, and beside them the string ids by which other
 * code asks for a clip. SlotSoundController loads and unloads the set and plays the two music ids,
 * while BaseLinesAnimator plays WinLine by its id alone.
 */
#pragma once

#include <string_view>

#include "core/sound/SoundLoader.h"

namespace SlotsEngine {

/// The clips of one machine. While it is open they are played by the ids in `SlotSoundIds`.
struct SlotSounds final : Core::SoundSet<SlotSounds> {
    std::string_view Prefix() const override { return "Slot_"; }

    Core::MusicClipAttribute Music;
    Core::MusicClipAttribute MusicFS;
    Core::SoundClip BtnSound;
    Core::SoundClip SpinBtnSound;
    Core::SoundClip ReelsRotation;
    Core::SoundClip BigWin;
    Core::SoundClip BigWinCoinsCount;
    Core::SoundClip ReelStop;
    Core::SoundClip IconsLock;
    Core::SoundClip BlowIcons;
    Core::SoundClip WinLine;
    Core::SoundClip IconFS;
    Core::SoundClip IconBonus;
    Core::SoundClip IconWild;
    Core::SoundClip IconScatterOne;
    Core::SoundClip IconScatterTwo;

    // Reflection sees only the fields in this list, so a new clip has to be entered here as well.
    BOOST_DESCRIBE_CLASS(SlotSounds, (Core::SoundLoader),
                         (Music, MusicFS, BtnSound, SpinBtnSound, ReelsRotation, BigWin, BigWinCoinsCount, ReelStop,
                          IconsLock, BlowIcons, WinLine, IconFS, IconBonus, IconWild, IconScatterOne, IconScatterTwo),
                         (), ())
};

namespace SlotSoundIds {
// Each id is the text of Prefix() followed by a field's name, as "Slot_" and "BigWin" give
// "Slot_BigWin". Nothing ties the two together at compile time, so renaming one leaves the other
// as it was.
inline constexpr char Music[] = "Slot_Music";
inline constexpr char MusicFS[] = "Slot_MusicFS";
inline constexpr char BtnSound[] = "Slot_BtnSound";
inline constexpr char SpinBtnSound[] = "Slot_SpinBtnSound";
inline constexpr char BigWin[] = "Slot_BigWin";
inline constexpr char BigWinCoinsCount[] = "Slot_BigWinCoinsCount";
inline constexpr char ReelStop[] = "Slot_ReelStop";
inline constexpr char BlowIcons[] = "Slot_BlowIcons";
inline constexpr char WinLine[] = "Slot_WinLine";
inline constexpr char IconFS[] = "Slot_IconFS";
inline constexpr char IconBonus[] = "Slot_IconBonus";
inline constexpr char IconWild[] = "Slot_IconWild";
inline constexpr char IconScatterOne[] = "Slot_IconScatterOne";
inline constexpr char IconScatterTwo[] = "Slot_IconScatterTwo";
}  // namespace SlotSoundIds

}  // namespace SlotsEngine
