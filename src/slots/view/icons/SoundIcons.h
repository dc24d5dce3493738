#pragma once

#include <string>

#include "slots/view/icons/BaseReelIcon.h"
#include "slots/view/sound/SlotSounds.h"

namespace SlotsEngine {

/// An icon that sounds when it animates. All icons of one kind share a voice: the first of them to animate starts it,
/// and it stops, ready for the next time, when any of them is stopped, reused or destroyed.
class BaseSoundIcon : public BaseReelIcon {
public:
    float Animate(AnimationTypes animType, bool loop) override;
    void StopAnimation(AnimationTypes animType) override;

protected:
    enum class Kind { Bonus, Freespin, Wild, ScatterOne, ScatterTwo };

    struct Voice {
        BaseSoundIcon::Kind Kind;
        std::string_view Sound;
    };

    virtual Voice CurrentVoice() const = 0;

    void OnDestroy() override;
    void Init() override;

private:
    struct PlayedKinds;

    void ReInitSound();

    BOOST_DESCRIBE_CLASS(BaseSoundIcon, (BaseReelIcon), (), (), ())
};

/// The icon that starts the bonus game.
class IconBonus final : public BaseSoundIcon {
public:
    std::string IconSound = SlotSoundIds::IconBonus;

private:
    Voice CurrentVoice() const override { return {Kind::Bonus, IconSound}; }

    BOOST_DESCRIBE_CLASS(IconBonus, (BaseSoundIcon), (IconSound), (), ())
};

/// The icon that awards free spins.
class IconFreespin final : public BaseSoundIcon {
public:
    std::string IconSound = SlotSoundIds::IconFS;

private:
    Voice CurrentVoice() const override { return {Kind::Freespin, IconSound}; }

    BOOST_DESCRIBE_CLASS(IconFreespin, (BaseSoundIcon), (IconSound), (), ())
};

class IconWild final : public BaseSoundIcon {
public:
    std::string IconSound = SlotSoundIds::IconWild;

private:
    Voice CurrentVoice() const override { return {Kind::Wild, IconSound}; }

    BOOST_DESCRIBE_CLASS(IconWild, (BaseSoundIcon), (IconSound), (), ())
};

BOOST_DEFINE_ENUM_CLASS(ScatterType, One, Two)

/// The machine's first or second scatter, as its id says. Each has its own sound.
class IconScatter final : public BaseSoundIcon {
public:
    void ReInitIcon() override;

    std::string SoundScatterOne = SlotSoundIds::IconScatterOne;
    std::string SoundScatterTwo = SlotSoundIds::IconScatterTwo;
    ScatterType IconType = ScatterType::One;

private:
    Voice CurrentVoice() const override;

    BOOST_DESCRIBE_CLASS(IconScatter, (BaseSoundIcon), (SoundScatterOne, SoundScatterTwo, IconType), (), ())
};

}  // namespace SlotsEngine
