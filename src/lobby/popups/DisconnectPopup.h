#pragma once

#include "core/popups/AbstractPopup.h"

namespace View {

/// Says that the server or the content is out of reach. However it is closed, the game starts again.
/// Its `OkButton` leads to the support desk.
class DisconnectPopup final : public Core::AbstractPopup {
public:
    /// Its other template: the content arrived, but was damaged.
    static constexpr std::string_view NotLoadedPopup = "NotLoadedPopup";

    void ClosePopup(bool withSound = true) override;

    Ref<Engine::Button> ReloadButton;

private:
    void OnCreate() override;

    bool isReloadRequested_ = false;

    BOOST_DESCRIBE_CLASS(DisconnectPopup, (Core::AbstractPopup), (ReloadButton), (), ())
};

}  // namespace View
