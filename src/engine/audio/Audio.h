#pragma once

#include <vector>

namespace Engine {

class Voice;

/// The sound device and the voices on it. Without a device the voices are silent and follow the game's clock, so the
/// game behaves alike either way.
class Audio {
public:
    enum class Output { None, Device };

    /// A device that cannot be opened is logged and done without.
    explicit Audio(Output output = Output::None);
    ~Audio();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool HasDevice() const { return hasDevice_; }

    /// Holds every voice while the game is paused, without changing what each reports.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    /// Once a frame.
    void Update();

private:
    friend class Voice;

    /// Gives the voice the number of a free mixer channel.
    int Add(Voice& voice);
    void Remove(const Voice& voice);

    std::vector<Voice*> voices_;  // by channel; null where one is free
    bool hasDevice_;
    bool paused_ = false;
};

}  // namespace Engine
