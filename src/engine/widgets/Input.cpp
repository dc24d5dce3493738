/*
 * Plays queued events into the state of one frame. Wheel turns add up and typing is collected
 * anew, so typing that nobody read is gone at the next update.
 */
#include "engine/widgets/Input.h"

#include <algorithm>

namespace Engine {

void Input::Update() {
    wasDown_ = isDown_;
    wheel_ = 0;
    typing_.clear();

    // The event that flips `isDown_` is still popped, then the loop ends. A press and a release
    // queued together thus take two updates.
    for (; !queue_.empty() && isDown_ == wasDown_; queue_.pop_front()) {
        InputEvent& event = queue_.front();
        if (const auto* move = std::get_if<PointerMoved>(&event)) {
            pointer_ = move->Position;
        } else if (const auto* press = std::get_if<PointerPressed>(&event)) {
            pointer_ = press->Position;
            isDown_ = true;
        } else if (const auto* release = std::get_if<PointerReleased>(&event)) {
            pointer_ = release->Position;
            isDown_ = false;
        } else if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
            wheel_ += wheel->Notches;
        } else {
            typing_.push_back(std::move(event));
        }
    }
}

bool Input::KeyWentDown(Key key) const {
    return std::ranges::any_of(typing_, [key](const InputEvent& event) {
        const auto* press = std::get_if<KeyPressed>(&event);
        return press && press->Key == key && !press->IsRepeat;
    });
}

}  // namespace Engine
