#pragma once

#include "core/popups/AbstractPopup.h"

namespace View {

/// Says that something has gone wrong, be it a script or a purchase, and offers the support desk.
class ErrorPopup final : public Core::AbstractPopup {
public:
    /// Shows either the help button or the OK button.
    void Setup(bool showHelpBtn);

    Ref<Engine::Button> HelpButton;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(ErrorPopup, (Core::AbstractPopup), (HelpButton), (), ())
};

}  // namespace View
