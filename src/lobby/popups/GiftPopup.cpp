/*
 * Shows a gift or an already granted reward; whether giftData_ is set decides if OK collects or
 * only closes. Collecting marks the gift, credits the user, sends the report and then forces a
 * sync of the balance. The popup closes when that sync succeeds, and stays open for another tap
 * when it fails.
 */
#include "lobby/popups/GiftPopup.h"

#include <boost/algorithm/string/predicate.hpp>

#include "core/GameCore.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "lobby/popups/LinkPopup.h"
#include "server/account/GiftModel.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"
#include "server/requests/RequestBuilder.h"
#include "util/rewards/CollectReward.h"
#include "util/text/StringUtils.h"

namespace View {

using namespace Core;

namespace {

void Credit(const GiftModel& gift) {
    UserController& user = *Game().User;
    user.SetCoins(user.Coins() + gift.Coins);
    user.SetGems(user.Gems() + gift.Gems);
    // Negative experience counts as 0, so -50 adds nothing, while coins and gems are added as they
    // come.
    user.SetExperience(user.Experience() + std::max<int64_t>(gift.Experience, 0));
}

void ReportCollected(const std::shared_ptr<GiftModel>& gift) {
    std::erase(Game().Server->AvailableGifts, gift);
    // The gift waits in this list until the request's callback drops and disposes it; the
    // callback's shared pointer keeps it alive until then.
    Game().Server->OldGifts.push_back(gift);

    // The server expects the report as a JSON string that holds JSON.
    RequestBuilder(StringUtils::JoinJSON(gift->GetSyncData(false)))
        .CreateRequest(ServerEndPoints::UserGifts)
        .SendRequest(Unowned([gift] {
            std::erase(Game().Server->OldGifts, gift);
            gift->Dispose();
        }));
}

void OpenWebLink(const std::string& url) {
    if (boost::istarts_with(url, "http://") || boost::istarts_with(url, "https://")) {
        LinkPopup::Open(url);
    }
}

}  // namespace

void GiftPopup::Show(std::shared_ptr<GiftModel> gift) {
    giftData_ = std::move(gift);
    Gift->SetText(StringUtils::RewardToString(giftData_->Coins, giftData_->Gems, giftData_->Experience));
    Message->SetText(giftData_->Message);
}

void GiftPopup::ShowAsRewardPopup(std::string message, const CollectReward& reward) {
    for (const auto& [type, amount] : reward) {
        // The whole reward is checked before anything changes, so an unknown kind leaves the popup
        // as it was.
        if (Engine::EnumName(type).empty()) throw std::out_of_range("unknown kind of reward");
    }
    giftData_ = nullptr;
    Gift->SetText(StringUtils::RewardToString(reward));
    Message->SetText(std::move(message));
}

void GiftPopup::ApplyReward() {
    // This copy tells the callback which gift was synced, even if Show has replaced giftData_ by
    // then.
    const auto gift = giftData_;
    if (!gift || storing_) return;

    // A gift is paid once; when the balance that holds it could not be stored, another tap tries the store again.
    if (!gift->Collected()) {
        gift->SetCollected(true);
        Credit(*gift);
        ReportCollected(gift);
        OpenWebLink(gift->Link);
    }
    // Set before the call, because a callback that ran at once would clear it first, and the flag
    // would then stay set and block later taps.
    storing_ = true;
    Game().User->SyncForce(Bind(this, [this, gift](bool isStored) {
        storing_ = false;
        if (!isStored) return;
        if (giftData_ == gift) Close();  // or it has been given something else to show meanwhile
        OnCollected.Raise();
    }));
}

void GiftPopup::OnCreate() {
    AbstractPopup::OnCreate();
    if (OkButton) OkButton->OnClick.Add(Bind(this, &GiftPopup::OnOk));
}

void GiftPopup::OnOk() {
    giftData_ ? ApplyReward() : Close();
}

}  // namespace View
