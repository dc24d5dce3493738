/*
 * Adds an on or off state to a button, flipped by a click before the click's own events are
 * raised. Of the choices under one parent, switching one on switches the others off.
 */
#include "engine/widgets/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn_, on) == on) return;
    ShowSwitch();
    // The others report off before this one reports on.
    if (on && IsChoice) SwitchOtherChoicesOff();
    OnChanged.Raise(on);
    if (IsAlive()) Changed.Invoke(on);
}

void Toggle::OnEnable() {
    Button::OnEnable();
    ShowSwitch();
}

void Toggle::OnClicked() {
    // Clicking a choice that is on leaves it on.
    SetOn(IsChoice || !isOn_);
    if (IsAlive()) Button::OnClicked();
}

void Toggle::SwitchOtherChoicesOff() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    for (const Ref<SceneObject>& sibling : parent->Children()) {
        const Ref<Toggle> other = sibling->Find<Toggle>();
        if (other && other != this && other->IsChoice) other->SetOn(false);
    }
}

void Toggle::ShowSwitch() {
    if (ShownWhenOn) ShownWhenOn->SetActive(isOn_);
    if (ShownWhenOff) ShownWhenOff->SetActive(!isOn_);
}

}  // namespace Engine
