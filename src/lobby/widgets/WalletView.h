#pragma once

#include "engine/objects/Component.h"

namespace Engine {
class Text;
}

namespace View {

/// Shows the player's coins and gems, and follows them as they change.
class WalletView final : public Engine::Component {
public:
    void UpdateCoins();
    void UpdateGems();

    // Either may be left out.
    Ref<Engine::Text> CoinsTxt;
    Ref<Engine::Text> GemsTxt;

private:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(WalletView, (Engine::Component), (CoinsTxt, GemsTxt), (), ())
};

}  // namespace View
