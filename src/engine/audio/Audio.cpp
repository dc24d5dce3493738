/*
 * Opens the sound device and hands out mixer channels to the voices. A voice's index in `voices_`
 * is its channel number, so a removed voice leaves a null slot and the others keep their numbers.
 * `Update` and `SetPaused` pass over those gaps.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

namespace Engine {

namespace {

constexpr int kBufferFrames = 1024;  // 23 ms

bool OpenDevice() {
    constexpr int kNoFormatChanges = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferFrames, nullptr,
                                kNoFormatChanges) == 0) {
            return true;
        }
        // The destructor does nothing without a device, so a half-finished opening is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    return false;
}

}  // namespace

Audio::Audio(Output output) : hasDevice_(output == Output::Device && OpenDevice()) {}

Audio::~Audio() {
    if (!hasDevice_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetPaused(bool paused) {
    // Must come first, as `Voice::Apply` reads it back through `IsPaused`.
    paused_ = paused;
    for (Voice* voice : voices_) {
        if (voice) voice->Apply();
    }
}

void Audio::Update() {
    for (Voice* voice : voices_) {
        if (voice) voice->Advance();
    }
}

int Audio::Add(Voice& voice) {
    auto place = std::ranges::find(voices_, nullptr);
    if (place == voices_.end()) {
        // With channels 0 to 2 taken, the new voice gets 3 and the mixer grows to four.
        place = voices_.insert(place, nullptr);
        if (hasDevice_) Mix_AllocateChannels(static_cast<int>(voices_.size()));
    }
    *place = &voice;
    return static_cast<int>(place - voices_.begin());
}

void Audio::Remove(const Voice& voice) {
    *std::ranges::find(voices_, &voice) = nullptr;
}

}  // namespace Engine
