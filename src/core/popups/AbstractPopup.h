#pragma once

#include "engine/objects/Component.h"
#include "engine/reflect/CallList.h"

namespace Engine {
class Button;
}

namespace Core {

enum class PopupPriority { Low = 10, Medium = 20, High = 30, Critical = 40 };
BOOST_DESCRIBE_ENUM(PopupPriority, Low, Medium, High, Critical)

/// The base of every popup; it sits on the top object of a template that `PopupManager` opens.
/// A subclass that overrides one of its hooks calls this class's too.
class AbstractPopup : public Engine::Component {
public:
    struct LocalEvents {
        /// Each time it is shown, which happens more than once even for a popup that is never displaced.
        Event<> OnShowByPriority;
        /// In `ClosePopup` only, not when it goes with its scene.
        Event<> OnClose;
        /// What the template adds to these two; it comes first.
        Engine::CallList ShowByPriority;
        Engine::CallList Close;

        BOOST_DESCRIBE_CLASS(LocalEvents, (), (ShowByPriority, Close), (), ())
    };

    /// The manager has shown it after a wait, or again. Opening at once does not call this.
    virtual void Resume() {}
    /// Destroys it at once, closable or not.
    virtual void ClosePopup(bool withSound = true);
    virtual void OnCloseButton() { ClosePopup(false); }

    /// While it is false, no other popup displaces this one.
    bool IsFragile() const { return isClosable_; }

    PopupPriority Priority = PopupPriority::Low;
    /// Optional. While it is enabled, Escape closes the popup too.
    Ref<Engine::Button> CloseButton;
    /// Optional. It gets the click sound, and does what the subclass makes it do.
    Ref<Engine::Button> OkButton;
    bool DestroyOnSceneChange = true;
    LocalEvents Events;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetIsFragile(bool fragile) { isClosable_ = fragile; }
    static void ClickSound();

private:
    bool isClosable_ = true;

    BOOST_DESCRIBE_CLASS(AbstractPopup, (Engine::Component),
                         (Priority, CloseButton, OkButton, DestroyOnSceneChange, Events, OnCloseButton), (), ())
};

}  // namespace Core
