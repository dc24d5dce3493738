#pragma once

#include <deque>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

enum class Key { Space, Escape, Enter, Backspace };

// What a window, or a test, reports. Positions are in design pixels from the view's lower left.
struct PointerMoved {
    Vec2 Position{0};
};
struct PointerPressed {
    Vec2 Position{0};
};
struct PointerReleased {
    Vec2 Position{0};
};
struct WheelTurned {
    float Notches = 0;  // positive away from the user
};
struct KeyPressed {
    Engine::Key Key = Key::Space;
    bool IsRepeat = false;  // the key is being held
};
struct TextTyped {
    std::string Text;  // UTF-8
};
using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, KeyPressed, TextTyped>;

/// What the player does in this frame: `Service<Input>()`. The mouse is one finger.
class Input {
public:
    /// Where the pointer is while it is outside the view.
    static constexpr Vec2 kNowhere{-1};

    /// Queues an event for the next frame.
    void Push(InputEvent event) { queue_.push_back(std::move(event)); }

    /// Starts a frame. It takes the events up to the first press or release, so that no frame sees both.
    void Update();

    Vec2 PointerPosition() const { return pointer_; }
    bool IsPointerDown() const { return isDown_; }
    bool PointerWentDown() const { return isDown_ && !wasDown_; }
    bool PointerWentUp() const { return !isDown_ && wasDown_; }
    float WheelNotches() const { return wheel_; }

    /// True for one frame, however long the key is held.
    bool KeyWentDown(Key key) const;

    /// This frame's key presses, with their repeats, and typed texts, in order.
    const std::vector<InputEvent>& Typing() const { return typing_; }
    /// Takes them away from those who ask later.
    std::vector<InputEvent> TakeTyping() { return std::exchange(typing_, {}); }

private:
    std::deque<InputEvent> queue_;
    std::vector<InputEvent> typing_;
    Vec2 pointer_ = kNowhere;
    float wheel_ = 0;
    bool isDown_ = false;
    bool wasDown_ = false;
};

}  // namespace Engine
