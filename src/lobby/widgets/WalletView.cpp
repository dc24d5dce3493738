/*
 * Writes the user's coins and gems into two optional labels, once at the start and again whenever
 * the user object reports a change to either.
 */
#include "lobby/widgets/WalletView.h"

#include "core/GameCore.h"
#include "engine/text/Text.h"
#include "server/account/UserController.h"
#include "util/text/StringUtils.h"

namespace View {

using Core::Game;

void WalletView::UpdateCoins() {
    if (CoinsTxt) CoinsTxt->SetText(Core::StringUtils::NumberToString(Game().User->Coins()));
}

void WalletView::UpdateGems() {
    if (GemsTxt) GemsTxt->SetText(Core::StringUtils::NumberToString(Game().User->Gems()));
}

void WalletView::OnStart() {
    // Without a running game or a user there is nothing to read, and the labels keep the text they
    // have.
    if (!Core::GameCore::Active() || !Game().User) return;
    UpdateCoins();
    UpdateGems();
    Game().User->Subscribe("Coins", Bind(this, &WalletView::UpdateCoins));
    Game().User->Subscribe("Gems", Bind(this, &WalletView::UpdateGems));
}

}  // namespace View
