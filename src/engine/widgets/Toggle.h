#pragma once

#include "engine/widgets/Button.h"

namespace Engine {

/// A button that each click switches on or off.
class Toggle : public Button {
public:
    bool IsOn() const { return isOn_; }
    void SetOn(bool on);

    /// Raised by `SetOn` too.
    Event<bool> OnChanged;
    CallList Changed;

    /// One of several: switching it on switches its siblings off, and a click never switches it off.
    bool IsChoice = false;
    Ref<SceneObject> ShownWhenOn;
    Ref<SceneObject> ShownWhenOff;

protected:
    void OnEnable() override;
    void OnClicked() override;

private:
    void SwitchOtherChoicesOff();
    void ShowSwitch();

    bool isOn_ = false;

    BOOST_DESCRIBE_CLASS(Toggle, (Button), (Changed, IsChoice, ShownWhenOn, ShownWhenOff), (), (isOn_))
};

}  // namespace Engine
