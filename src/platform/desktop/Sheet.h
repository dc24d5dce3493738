#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/objects/Component.h"

namespace Engine {
class Button;
}

namespace Platform {

/// What stands in for a dialog of the phone's system: it lies over everything and stays when the scene changes.
class Sheet final : public Engine::Component {
public:
    /// From templates/Platform. Throws when there is none of that name.
    static Ref<Sheet> Open(std::string_view name);

    /// The component of the object of that name, anywhere in the sheet. Throws when there is none.
    template <class T>
    Ref<T> Part(std::string_view name) const {
        for (const Ref<T>& each : Object().FindAllInChildren<T>(Engine::Search::IncludeInactive)) {
            if (each->Object().Name() == name) return each;
        }
        throw std::out_of_range(Object().Name() + " has no " + std::string(name));
    }
    void SetText(std::string_view label, std::string text);

    void Accept() { Close(true); }
    /// Escape does this too.
    void Decline() { Close(false); }

    /// The sheet has left the screen, but its parts can still be read.
    Callback<void(bool accepted)> OnClosed;

    // Both are optional.
    Ref<Engine::Button> AcceptButton;
    Ref<Engine::Button> DeclineButton;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// So that Escape does not reach a popup below.
    bool UpdatesFirst() const override { return true; }

    void Close(bool accepted);

    BOOST_DESCRIBE_CLASS(Sheet, (Engine::Component), (AcceptButton, DeclineButton), (), ())
};

}  // namespace Platform
