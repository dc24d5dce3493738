#pragma once

#include <string>
#include <string_view>

#include "core/popups/AbstractPopup.h"

namespace Engine {
class Text;
}

namespace View {

/// Shows the address of a link that could not be opened on this machine, so that the player can still go there.
class LinkPopup final : public Core::AbstractPopup {
public:
    /// Opens a web or mail link in the player's own programs, or, when that fails, this popup with its address.
    static void Open(const std::string& url);

    void Show(std::string_view url);

    Ref<Engine::Text> Title;
    Ref<Engine::Text> Message;
    Ref<Engine::Text> Address;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(LinkPopup, (Core::AbstractPopup), (Title, Message, Address), (), ())
};

}  // namespace View
