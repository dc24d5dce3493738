/*
 * Ties a popup's life to the popup manager: creation wires the buttons and asks the manager to
 * check the order, while closing or destruction takes the popup off its books. The close button
 * and Escape both end in `ClosePopup`, which announces the closing before it destroys the object.
 */
#include "core/popups/AbstractPopup.h"

#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Service.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"

namespace Core {

void AbstractPopup::ClosePopup(bool withSound) {
    // A repeated call on a destroyed popup does nothing, not even the sound or the events.
    if (!IsAlive()) return;
    if (withSound) ClickSound();
    Events.Close.Invoke();
    Events.OnClose.Raise();
    PopupManager::RemovePopup(this);
    Object().DestroyNow();
}

void AbstractPopup::OnCreate() {
    Object().SetTag("Popup");
    if (!DestroyOnSceneChange) Object().KeepAcrossScenes();
    if (CloseButton) {
        // The sound plays on the press, and the later click closes silently, so it is not heard
        // twice. Escape has no press, hence it closes with sound.
        CloseButton->OnDown.Add(ClickSound);
        CloseButton->OnClick.Add(Bind(this, &AbstractPopup::OnCloseButton));
    }
    if (OkButton) OkButton->OnDown.Add(ClickSound);
    PopupManager::CheckPopupsOrder();
}

void AbstractPopup::OnEnable() {
    Events.ShowByPriority.Invoke();
    Events.OnShowByPriority.Raise();
}

void AbstractPopup::OnUpdate() {
    const bool escape = Engine::Service<Engine::Input>().KeyWentDown(Engine::Key::Escape);
    if (escape && CloseButton && CloseButton->IsEnabled()) ClosePopup(true);
}

void AbstractPopup::OnDestroy() {
    SetIsFragile(true);  // or it would stay registered, and in every other popup's way
    PopupManager::RemovePopup(this);
}

void AbstractPopup::ClickSound() {
    Sound().PlaySfx(Sounds::DefaultBtnSfx);
}

}  // namespace Core
