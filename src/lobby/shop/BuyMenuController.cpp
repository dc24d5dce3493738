/*
 * Runs the shop window: it fills two pages of rows from price lists, switches between the pages
 * and answers payment events. `Fill` records in `itemsMap_` which row shows which price.
 * `OnPaySuccess` uses that record to find the row to refresh and the amount to thank for.
 */
#include "lobby/shop/BuyMenuController.h"

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/Button.h"
#include "lobby/ClickSound.h"
#include "lobby/shop/BuyItem.h"
#include "lobby/shop/PaymentPopUpController.h"
#include "server/payments/PriceHelper.h"

namespace View {

using namespace Core;

void BuyMenuController::OpenPage(VirtualPriceType page) {
    const bool isCoins = page == VirtualPriceType::Coins;
    // Any other type returns before the sound and the switch, so the current page stays open.
    if (!isCoins && page != VirtualPriceType::Gems) return;
    Sound().PlaySfx(isCoins ? Sounds::CoinsPopupSfx : Sounds::GemsPopupSfx);
    CoinsBuyMenu->SetActive(isCoins);
    GemsBuyMenu->SetActive(!isCoins);
}

void BuyMenuController::ClickSound() {
    PlayClickSound();
}

void BuyMenuController::OnStart() {
    CoinsTab->OnClick.Add(Bind(this, [this] { OpenPage(VirtualPriceType::Coins); }));
    GemsTab->OnClick.Add(Bind(this, [this] { OpenPage(VirtualPriceType::Gems); }));
    CloseBtn->OnDown.Add(&ClickSound);
    CloseBtn->OnClick.Add(Bind(this, &BuyMenuController::ClosePopUp));
    // Without an active game the tabs and the close button still work, but no row is filled and no
    // payment event is heard.
    if (!GameCore::Active()) return;

    Events().AddListener(AppEvents::PaymentSuccess, Bind(this, &BuyMenuController::OnPaySuccess));
    Events().AddListener(AppEvents::PaymentError, Bind(this, &BuyMenuController::OnPayError));
    Events().AddListener(AppEvents::PaymentCanceled, Bind(this, &BuyMenuController::OnPayError));
    Fill(Coins, CoinsPromoType, VirtualPriceType::Coins);
    Fill(Gems, GemsPromoType, VirtualPriceType::Gems);
}

void BuyMenuController::Fill(const std::vector<Ref<BuyItem>>& rows, const std::string& promoType,
                             VirtualPriceType type) {
    const PriceList prices = PriceHelper::FindByPromoType(promoType);
    // The shorter list sets the limit: with 6 rows and 4 prices, the last 2 rows keep what their
    // template has.
    for (size_t i = 0; i < std::min(rows.size(), prices.size()); ++i) {
        rows[i]->Init(prices[i], type);
        // The map compares the pointers and not the prices behind them, so a payment event finds
        // its row only if it carries this same object.
        itemsMap_[prices[i]] = rows[i];
    }
}

void BuyMenuController::OnPaySuccess(const Price& price) {
    const auto listed = itemsMap_.find(price);
    if (listed == itemsMap_.end()) return;

    BuyItem& row = *listed->second;
    row.SetBullet(PriceHelper::GetFreePurchaseProgress(*price));
    if (const auto thanks = PopupManager::AddPopup<PaymentPopUpController>(ThanksPopup)) {
        thanks->SetAmount(row.PriceType(), row.GetAmount());
    }
}

void BuyMenuController::OnPayError(const Price& /*price*/) {
    Game().OnError(AppFail::ScriptError);
}

}  // namespace View
