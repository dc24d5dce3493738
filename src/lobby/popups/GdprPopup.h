#pragma once

#include <string>

#include "core/popups/AbstractPopup.h"

namespace View {

/// Asks for the player's consent. Its OK and close buttons both give it; Escape does not.
class GdprPopup final : public Core::AbstractPopup {
public:
    void OnCloseButton() override;

    Event<> OnAgreed;

    /// Optional. It opens the privacy policy and leaves the popup open.
    Ref<Engine::Button> Link;
    std::string UrlPrivacyPolicy = "https://orbireel.example/privacy";

private:
    void OnCreate() override;
    static void SubscribeOpenUrl(const Ref<Engine::Button>& button, std::string url);

    BOOST_DESCRIBE_CLASS(GdprPopup, (Core::AbstractPopup), (Link, UrlPrivacyPolicy), (), ())
};

}  // namespace View
