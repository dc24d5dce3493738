/*
 * Takes the frame's typing from the input while it has focus, edits the value and rebuilds the
 * label with a caret each frame. Edits decode the UTF-8 value into code points, change those and
 * encode them again. `SetValue` is the one place that changes the text and raises events.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Input.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr std::string_view kMaskDot = "\u2022";

std::u32string Letters(std::string_view text) {
    // `TakeFirst` shortens the view, which ends the loop.
    std::u32string letters;
    while (!text.empty()) letters += Utf8::TakeFirst(text);
    return letters;
}

/// An empty pair of tags after each opening bracket keeps what the player typed from being read as a tag.
std::string Literally(std::string_view text) {
    std::string shown;
    // "a<b" becomes "a<<s></s>b". Only the label gets this; the value stays as typed.
    for (const char byte : text) {
        shown += byte;
        if (byte == '<') shown += "<s></s>";
    }
    return shown;
}

}  // namespace

void TextInput::SetValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    OnChanged.Raise(value_);
    if (IsAlive()) Changed.Invoke(value_);
}

void TextInput::OnUpdate() {
    Input& input = Service<Input>();
    if (input.PointerWentDown()) {
        // Any press decides the focus anew: the field has it only if it is itself held.
        hasFocus_ = IsHeld();
        // Restarts the blink, so the caret is lit at once: 0.3 seconds later it still shows, at
        // 0.7 it is clear.
        lastEditTime_ = Clock::GameTime();
    }
    if (!hasFocus_) return;

    for (const InputEvent& event : input.TakeTyping()) {
        if (const auto* typed = std::get_if<TextTyped>(&event)) Type(typed->Text);
        if (const auto* press = std::get_if<KeyPressed>(&event)) Press(press->Key);
        lastEditTime_ = Clock::GameTime();
    }
}

void TextInput::OnLateUpdate() {
    if (Placeholder) Placeholder->SetActive(value_.empty() && !hasFocus_);
    if (!Label) return;

    // The caret blinks by turning clear, so that the lines do not wrap anew each time.
    const bool isLit = std::fmod(Clock::GameTime() - lastEditTime_, kBlinkSeconds) < kBlinkSeconds / 2;
    const char* const caret = !hasFocus_ ? "" : isLit ? "|" : "<color=#00000000>|</color>";
    std::string shown;
    if (Masked) {
        // One dot per code point, not per byte.
        for (size_t count = Letters(value_).size(); count > 0; --count) shown += kMaskDot;
    } else {
        shown = Literally(value_);
    }
    Label->SetText(shown + caret);
}

void TextInput::Type(std::string_view text) {
    std::u32string letters = Letters(value_);
    for (const char32_t letter : Letters(text)) {
        // Text over the limit is cut off, not refused. A longer value given to `SetValue` stays
        // whole.
        if (std::ssize(letters) < MaxLength) letters += std::max(letter, U' ');  // a pasted line break is a blank
    }
    SetValue(Utf8::Encode(letters));
}

void TextInput::Press(Key key) {
    if (key == Key::Enter || key == Key::Escape) hasFocus_ = false;
    if (key != Key::Backspace || value_.empty()) return;

    // Dropping the last byte instead could leave half a character behind.
    std::u32string letters = Letters(value_);
    letters.pop_back();
    SetValue(Utf8::Encode(letters));
}

}  // namespace Engine
