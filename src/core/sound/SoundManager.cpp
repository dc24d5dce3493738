#include "core/sound/SoundManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "engine/base/Random.h"
#include "engine/content/Resources.h"

namespace Core {

using Engine::Ease;
using Engine::Voice;

namespace {

constexpr int kEffectVoices = 8;
constexpr std::string_view kEffectsFolder = "Sound/FX/";
constexpr std::string_view kMusicFolder = "Sound/Music/";

SoundTable LoadFolder(std::string_view folder) {
    SoundTable clips;
    for (const std::string& path : Engine::Resources::List<Engine::AudioClip>(folder)) {
        const SoundClip clip = Engine::Resources::Load<Engine::AudioClip>(path);
        clips.emplace(clip->Name(), clip);
    }
    return clips;
}

SoundClip Find(const SoundTable& clips, std::string_view name) {
    const auto entry = clips.find(name);
    return entry == clips.end() ? nullptr : entry->second;
}

const std::string& AnyOf(const std::vector<std::string>& names) {
    return names[Engine::Random::Range(0, static_cast<int>(names.size()))];
}

/// Tests of a source, for an effect given by its name or its clip.
auto Holding(auto effect) {
    return [effect](const AudioSourceObject& source) { return source.HasClip(effect); };
}

auto Playing(auto effect) {
    return [effect](const AudioSourceObject& source) { return source.IsPlaying(effect); };
}

AudioSourceObject* First(std::deque<AudioSourceObject>& pool, auto test) {
    const auto source = std::ranges::find_if(pool, test);
    return source == pool.end() ? nullptr : &*source;
}

Ref<Voice> VoiceOf(AudioSourceObject* source) {
    return source ? &source->Source : nullptr;
}

bool IsAudible(float volume) {
    return volume >= SoundManager::MinPlayingMusicVolume;
}

}  // namespace

SoundManager& Sound() {
    return *Game().SoundManager;
}

void SoundManager::OnCreate() {
    SetAudioPoolSize(kEffectVoices);
    for (AudioSourceObject* music : {&musicA_, &musicB_}) {
        music->SetVolume(musicVolume_);
        music->Source.SetLoop(true);
    }
    AddClips(LoadFolder(kEffectsFolder), LoadFolder(kMusicFolder));
}

void SoundManager::AddClips(const SoundTable& effects, const SoundTable& music) {
    SfxClips.insert(effects.begin(), effects.end());
    MusicClips.insert(music.begin(), music.end());
}

void SoundManager::RemoveClips(const SoundTable& effects, const SoundTable& music) {
    for (const auto& [name, clip] : effects) {
        if (SfxClips.erase(name) > 0) StopSfx(name);
    }
    for (const auto& [name, clip] : music) MusicClips.erase(name);
}

// Effects

void SoundManager::PlaySfx(std::string_view clipName, const SfxOptions& options) {
    const AudioClipObject exact = GetSfxByName(clipName);
    PlaySfx(exact ? exact : FindSfxContaining(clipName), options);
}

void SoundManager::PlaySfx(const AudioClipObject& clipObject, const SfxOptions& options) {
    if (!clipObject || MuteSfx || audioSourcePool_.empty()) return;

    switch (options.InterruptType) {
        case SoundInterruptType::DontCare: break;
        case SoundInterruptType::Interrupt:
            StopFirst(clipObject.Name);
            StopOthers(options.AlsoInterrupt, clipObject.Name);
            break;
        case SoundInterruptType::DontInterruptButInterruptOthers:
            StopOthers(options.AlsoInterrupt, clipObject.Name);
            [[fallthrough]];
        case SoundInterruptType::DontInterrupt:
            if (SfxIsPlaying(clipObject.Name)) return;
            break;
        default: return;
    }
    TakeSource().Play(clipObject, options.Volume.value_or(SfxVolume), options.Loop);
}

void SoundManager::PlaySfxWithDefault(std::string_view clipName, std::string_view defaultClipName,
                                      std::optional<float> volume) {
    PlaySfx(clipName.empty() ? defaultClipName : clipName, {.Volume = volume});
}

void SoundManager::PlayRandomSfxFromSet(std::string_view setName, std::optional<float> volume) {
    const auto set = SfxSets.find(setName);
    if (setName.empty() || set == SfxSets.end() || set->second.empty()) return;
    PlaySfx(GetSfxByName(AnyOf(set->second)), {.Volume = volume});
}

void SoundManager::PlayPanoramaSound(std::string_view clipName, float panoram) {
    if (const Ref<Voice> voice = GetSfxSource(FindSfxContaining(clipName))) voice->SetPan(panoram);
}

void SoundManager::FadeSfx(std::string_view sfxName, float volume, float duration, float delay) {
    if (auto* const source = First(audioSourcePool_, Holding(sfxName))) source->Fade(volume, duration).SetDelay(delay);
}

bool SoundManager::SfxIsPlaying(std::string_view clipName) const {
    return std::ranges::any_of(audioSourcePool_, Playing(clipName));
}

bool SoundManager::SfxIsPlaying(const SoundClip& soundClip) const {
    return std::ranges::any_of(audioSourcePool_, Playing(soundClip));
}

void SoundManager::StopSfx(std::string_view clipName) {
    while (auto* const source = First(audioSourcePool_, Playing(clipName))) source->Stop();
}

void SoundManager::StopSfx(const SoundClip& soundClip) {
    while (auto* const source = First(audioSourcePool_, Playing(soundClip))) source->Stop();
}

void SoundManager::StopAllSfx() {
    for (AudioSourceObject& source : audioSourcePool_) source.Stop();
}

AudioClipObject SoundManager::GetSfxByName(std::string_view clipName) const {
    return {clipName, Find(SfxClips, clipName)};
}

Ref<Voice> SoundManager::GetSfxSource(const AudioClipObject& clipObject) {
    return VoiceOf(First(audioSourcePool_, Holding(clipObject.Name)));
}

Ref<Voice> SoundManager::GetSfxSource(const SoundClip& soundClip) {
    return VoiceOf(First(audioSourcePool_, Holding(soundClip)));
}

Ref<Voice> SoundManager::GetPlayingSfxSource(const AudioClipObject& clipObject) {
    return VoiceOf(First(audioSourcePool_, Playing(clipObject.Name)));
}

Ref<Voice> SoundManager::GetPlayingSfxSource(const SoundClip& soundClip) {
    return VoiceOf(First(audioSourcePool_, Playing(soundClip)));
}

SoundClip SoundManager::FindAudioInListByName(std::string_view name, std::span<const SoundClip> theList) {
    const auto clip =
        std::ranges::find_if(theList, [&](const SoundClip& each) { return each && each->Name() == name; });
    return name.empty() || clip == theList.end() ? nullptr : *clip;
}

void SoundManager::SetAudioPoolSize(int size) {
    while (AudioPoolSize() > std::max(size, 0)) audioSourcePool_.pop_back();
    while (AudioPoolSize() < size) audioSourcePool_.emplace_back();
}

AudioClipObject SoundManager::FindSfxContaining(std::string_view text) const {
    if (text.empty()) return {};
    std::vector<std::string> names;
    for (const auto& [name, clip] : SfxClips) {
        if (clip && name.find(text) != std::string::npos) names.push_back(name);
    }
    return names.empty() ? AudioClipObject() : GetSfxByName(AnyOf(names));
}

void SoundManager::StopFirst(std::string_view clipName) {
    if (auto* const source = First(audioSourcePool_, Playing(clipName))) source->Stop();
}

void SoundManager::StopOthers(std::span<const std::string> names, std::string_view except) {
    for (const std::string& name : names) {
        if (name != except) StopFirst(FindSfxContaining(name).Name);
    }
}

AudioSourceObject& SoundManager::TakeSource() {
    auto* const idle = First(audioSourcePool_, [](const AudioSourceObject& each) { return !each.Source.IsPlaying(); });
    return idle ? *idle : audioSourcePool_.front();
}

// Music

void SoundManager::PlayMusic(const SoundClip& musicClip, float duration, float customVolume, float startVolume) {
    if (!musicClip) return;
    currentMusic_->Source.Pause();
    StartMusic(musicClip, duration, customVolume, startVolume, Ease::InCubic);
}

void SoundManager::PlayMusic(std::string_view musicClipName, float duration, float customVolume, float startVolume) {
    PlayMusic(FindMusicByName(musicClipName), duration, customVolume, startVolume);
}

void SoundManager::PlayMusicFade(std::string_view musicClipName, float duration) {
    PlayMusic(musicClipName, duration, 0, 0);
    FadeOutMusic(duration, 1);
}

void SoundManager::DoMusicCrossFade(const SoundClip& musicClip, float duration, float customVolume, float startVolume) {
    if (!musicClip || currentMusic_->Source.Clip() == musicClip) return;
    FadeMusic(*currentMusic_, duration, 0);
    StartMusic(musicClip, duration, customVolume, startVolume, Ease::Linear);
}

void SoundManager::DoMusicCrossFade(std::string_view musicClipName, float duration, float customVolume,
                                    float startVolume) {
    DoMusicCrossFade(FindMusicByName(musicClipName), duration, customVolume, startVolume);
}

void SoundManager::FadeOutMusic(float duration, float customVolume) {
    musicLevel_ = customVolume;
    FadeMusic(*currentMusic_, duration, musicVolume_ * customVolume);
}

void SoundManager::PauseMusic() {
    muteMusic_ = true;
    currentMusic_->Source.Pause();
}

void SoundManager::StopMusic() {
    muteMusic_ = true;
    currentMusic_->Source.Stop();
}

void SoundManager::ResumeMusic() {
    muteMusic_ = false;
    Voice& voice = currentMusic_->Source;
    if (!voice.Clip() || (voice.IsPlaying() && IsAudible(voice.Volume()))) return;
    voice.SetVolume(MinPlayingMusicVolume);
    voice.Play();
    FadeOutMusic(FadeTime, CurrentMusicVolumeSource());
}

SoundClip SoundManager::FindMusicByName(std::string_view musicClipName) const {
    return Find(MusicClips, musicClipName);
}

void SoundManager::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (IsAudible(musicVolume_ * CurrentMusicVolumeSource())) muteMusic_ = false;
    FadeOutMusic(FadeTime, CurrentMusicVolumeSource());
}

void SoundManager::SetMuteMusic(bool mute) {
    if (mute != muteMusic_) mute ? PauseMusic() : ResumeMusic();
}

void SoundManager::SetMuteAllSound(bool mute) {
    SetMuteMusic(mute);
    MuteSfx = mute;
}

void SoundManager::StartMusic(const SoundClip& clip, float duration, float customVolume, float startVolume, Ease ease) {
    if (currentMusic_->Source.Clip()) currentMusic_ = currentMusic_ == &musicA_ ? &musicB_ : &musicA_;
    musicLevel_ = customVolume;
    currentMusic_->Source.SetClip(clip);
    currentMusic_->SetVolume(musicVolume_ * startVolume);
    FadeMusic(*currentMusic_, duration, musicVolume_ * customVolume, ease);
}

// Each voice has its own fade, so nothing that is done to the new track can keep the old one from ending.
void SoundManager::FadeMusic(AudioSourceObject& music, float duration, float volume, Ease ease) {
    Voice& voice = music.Source;
    const bool isSilent = muteMusic_ || !voice.Clip() || (!IsAudible(volume) && (!voice.IsPlaying() || duration <= 0));
    isSilent ? voice.Pause() : voice.Play();
    if (isSilent || duration <= 0) return music.SetVolume(volume);

    music.Fade(volume, duration).SetEase(ease).OnComplete(Bind(&voice, [&voice] {
        if (!IsAudible(voice.Volume())) voice.Pause();
    }));
}

}  // namespace Core
