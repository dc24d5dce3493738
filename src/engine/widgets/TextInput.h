#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/reflect/CallList.h"
#include "engine/widgets/Widget.h"

namespace Engine {

class Text;
enum class Key;

/// A field to type in. A press on it gives it the keyboard; a press elsewhere, Enter or Escape takes it away.
class TextInput final : public Widget {
public:
    const std::string& Value() const { return value_; }
    /// Raises the change events when the text differs.
    void SetValue(std::string value);

    /// With the new text, after each change that typing, a deletion or `SetValue` makes.
    Event<const std::string&> OnChanged;
    CallList Changed;

    Ref<Text> Label;
    Ref<SceneObject> Placeholder;  // shown while the field is empty and has no focus
    int MaxLength = 300;           // characters that can be typed
    bool Masked = false;           // shows a dot for each character, as for a password

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { hasFocus_ = false; }
    /// So that the keys it takes are gone before the game looks for shortcuts.
    bool UpdatesFirst() const override { return true; }

    void Type(std::string_view text);
    void Press(Key key);

    std::string value_;
    double lastEditTime_ = 0;
    bool hasFocus_ = false;

    BOOST_DESCRIBE_CLASS(TextInput, (Widget), (Changed, Label, Placeholder, MaxLength, Masked), (), (value_))
};

}  // namespace Engine
