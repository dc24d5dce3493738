#pragma once

#include <concepts>
#include <string_view>

#include "core/sound/AudioClipObject.h"
#include "engine/base/Ref.h"

namespace Core {

/// The type of a sound set's field that holds music; a plain `SoundClip` field holds an effect.
struct MusicClipAttribute : SoundClip {};

/// A scene's own sounds, known to the sound manager as `Prefix()` + field name while the scene runs. Derive a set from
/// `SoundSet`. Every operation does nothing without an active game core.
class SoundLoader : public Engine::Tracked {
public:
    virtual ~SoundLoader() = default;

    virtual std::string_view Prefix() const = 0;

    /// Once in a set's life. From then on, even after the set has gone, pausing the game silences the music and
    /// resuming brings it back at this set's `MusicVolume`.
    void LoadSounds();
    /// Stops its effects; its music plays on until it is faded.
    void UnLoadSounds();
    bool IsLoaded() const { return isLoaded_; }

    virtual void PauseSoundtrack();
    virtual void ResumeSoundtrack();

    float MusicVolume = 0.7f;  ///< The set's share of the player's music volume.
    bool LoadOnce = false;     ///< For the set's user; the loader does not read it.

protected:
    virtual void CollectClips() = 0;

    void Collect(std::string_view field, const SoundClip& clip) { AddTo(sfxClips_, field, clip); }
    void Collect(std::string_view field, const MusicClipAttribute& clip) { AddTo(musicClips_, field, clip); }

private:
    void AddTo(SoundTable& table, std::string_view field, const SoundClip& clip) const;
    void FollowPauses();

    SoundTable musicClips_;
    SoundTable sfxClips_;
    bool isLoaded_ = false;

    BOOST_DESCRIBE_CLASS(SoundLoader, (), (MusicVolume, LoadOnce), (), ())
};

/// Finds a set's clips in its field list:
///
///     struct BossSounds final : SoundSet<BossSounds> {
///         std::string_view Prefix() const override { return "Boss_"; }
///
///         MusicClipAttribute Music;
///         SoundClip Roar;
///
///         BOOST_DESCRIBE_CLASS(BossSounds, (SoundLoader), (Music, Roar), (), ())
///     };
template <class Set>
class SoundSet : public SoundLoader {
    void CollectClips() final {
        Engine::ForEachField(static_cast<const Set&>(*this), [this]<class T>(std::string_view name, const T& field) {
            if constexpr (std::derived_from<T, SoundClip>) this->Collect(name, field);
        });
    }
};

}  // namespace Core

template <>
struct Engine::JsonConverter<Core::MusicClipAttribute> : JsonConverter<Core::SoundClip> {};
