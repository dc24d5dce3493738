/*
 * Walks through the lobby's screens, popups, offers and rooms twice, once with an empty wallet and
 * once with a trillion of each currency, and has them looked at by Shoot(). ShootAll() opens a
 * screen, shoots it and calls BackToTheLobby(), so that the next one starts from the map.
 * SetBalance() sets the figure that Amount() hands to the popups, and the name that keeps the two
 * rounds' pictures apart. The round with the empty wallet has to come first, as the offers'
 * amounts are changed in place.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/popups/PopupManager.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/SceneController.h"
#include "engine/content/Resources.h"
#include "engine/text/Text.h"
#include "features/framework/FeaturesCollection.h"
#include "features/missions/MissionsManager.h"
#include "features/missions/view/JourneyCompletePopup.h"
#include "features/missions/view/MissionCompletePopup.h"
#include "features/missions/view/MissionsPopup.h"
#include "features/missions/view/StoryModePopup.h"
#include "features/offers/BaseOfferManager.h"
#include "features/offers/survey/FeedbackPopup.h"
#include "lobby/LobbyController.h"
#include "lobby/popups/ChooseUserAccountPopup.h"
#include "lobby/popups/GdprPopup.h"
#include "lobby/popups/GiftPopup.h"
#include "lobby/shop/BuyMenuController.h"
#include "lobby/shop/PaymentPopUpController.h"
#include "platform/desktop/Sheet.h"
#include "server/account/GiftModel.h"
#include "server/account/UserController.h"
#include "server/payments/PriceHelper.h"
#include "server/payments/VirtualPriceType.h"
#include "support/GameFixture.h"
#include "util/rewards/CollectReward.h"

namespace View {
namespace {

using namespace Engine;
using Core::Game;
using Core::PopupManager::AddPopup;

constexpr int64_t kTrillion = 1'000'000'000'000;

/// Every screen and popup of the lobby, at three shapes of window and with an empty and a huge wallet. The pictures
/// are for the eye (with ORBIREEL_PICTURES in the environment); the test holds that no label runs off the screen.
class Screens : public Testing::LobbyFixture {
protected:
    // The balance is part of the name, as in "screen-map-poor". The half second afterwards lets
    // the screen settle before it is closed or tapped.
    void Shoot(const std::string& screen) {
        LookAtEachShape(fmt::format("screen-{}-{}", screen, balance_), 1.5);
        RunFor(0.5);
    }

    /// Closes every popup and shop window, as their own buttons would.
    void BackToTheLobby() {
        while (const auto popup = Core::PopupManager::CurrentPopup()) popup->ClosePopup(false);
        // Shop windows stay open when the popups are gone, so they are closed by themselves.
        for (const auto& shop : FindAllInScene<BuyMenuController>()) shop->ClosePopUp();
        // Closing does not leave free mode or a bonus room; there the lobby has to be loaded
        // again.
        if (Core::SceneController::CurrentSceneName() != "Lobby") {
            Core::LoadScene::Lobby();
            ASSERT_TRUE(WaitForScene("Lobby"));
        }
        RunFor(1);
    }

    // These belong together: with the wallet changed but big_ left alone, the popups would still
    // show the figures of the last round.
    void SetBalance(int64_t amount, const char* name) {
        Game().User->SetCoins(amount);
        Game().User->SetGems(amount);
        balance_ = name;
        big_ = amount;
    }

    /// A popup's own amounts follow the wallet, so that the rich pictures show the longest figures.
    int64_t Amount(int64_t modest) const { return big_ > 0 ? big_ : modest; }

    void ShootAll() {
        Shoot("map");
        Game().User->SetCurrentPlanet(Game().MissionsManager->Planets.back().Id);
        FindInScene<LobbyController>()->UpdateView(true);
        Shoot("map-last-planet");
        // The first planet again, so that what follows does not open on the far end of the map.
        Game().User->SetCurrentPlanet(Game().MissionsManager->Planets.front().Id);
        FindInScene<LobbyController>()->UpdateView(true);

        SlotsEngine::Missions::MissionsManager::ShowMissionsPopup(false);
        Shoot("trail");
        BackToTheLobby();
        // The mission is kept and put back below, since the later screens and the second round go
        // on with the same player.
        const int first = Game().User->CurrentMission();
        Game().User->SetCurrentMission(first + 3);
        SlotsEngine::Missions::MissionsManager::ShowMissionsPopup(true);
        Shoot("trail-midway");
        BackToTheLobby();
        Game().User->SetCurrentMission(first);

        const Core::MissionConfig& mission = Game().MissionsManager->Missions()->front();
        AddPopup<SlotsEngine::Missions::StoryModePopup>()->Show(mission.Character1Id, mission.Character1Message,
                                                                mission.Character2Id, mission.Character2Message);
        Shoot("story-first");
        // A tap on the popup moves the story on to the second character.
        Tap("StoryModePopup");
        Shoot("story-second");
        BackToTheLobby();

        // The gems are passed as an int, which a trillion does not fit; the cap of 2,000,000,000
        // stays below the limit of 2,147,483,647. The poor round passes 15.
        const int gems = static_cast<int>(std::min<int64_t>(Amount(15), 2'000'000'000));
        AddPopup<SlotsEngine::Missions::MissionCompletePopup>()->Show(Amount(2000), gems, 0);
        Shoot("reward");
        BackToTheLobby();

        const int planets = static_cast<int>(Game().MissionsManager->Planets.size());
        AddPopup<SlotsEngine::Missions::JourneyCompletePopup>()->Show(planets, 6 * planets);
        Shoot("journey-complete");
        BackToTheLobby();

        AddPopup<GdprPopup>();
        Shoot("consent");
        BackToTheLobby();

        auto gift = std::make_shared<Core::GiftModel>();
        gift->Id = "look";
        gift->Message = "Welcome aboard! Here is a little fuel for your first flight.";
        gift->Coins = Amount(1'000'000);
        gift->Gems = Amount(100);
        AddPopup<GiftPopup>()->Show(gift);
        Shoot("gift");
        BackToTheLobby();

        AddPopup<GiftPopup>()->ShowAsRewardPopup(
            "Thank you for flying with us!",
            {{Core::RewardType::Coins, Amount(50'000)}, {Core::RewardType::Gems, Amount(5)}});
        Shoot("gift-reward");
        BackToTheLobby();

        Tap("Settings");
        Shoot("settings");
        BackToTheLobby();

        Tap("BuyCoins");
        Shoot("shop-coins");
        Tap("GemsTab");
        Shoot("shop-gems");
        // This popup opens over the shop, and BackToTheLobby() closes both; hence the second tap
        // on BuyCoins.
        AddPopup<PaymentPopUpController>("CompletePaymentPopUp")->SetAmount(Core::VirtualPriceType::Gems, Amount(1875));
        Shoot("shop-thanks-gems");
        BackToTheLobby();
        Tap("BuyCoins");
        AddPopup<PaymentPopUpController>("CompletePaymentPopUp")
            ->SetAmount(Core::VirtualPriceType::Coins, Amount(2'200'000));
        Shoot("shop-thanks-coins");
        BackToTheLobby();

        // Made up for this popup alone. In the rich round their coins and gems are equal, while
        // the ids, login times and missions still differ.
        Core::UserModel left, right;
        left.Id = "player-one";
        left.LastLoginTime = 1'700'000'000;
        left.SetCoins(Amount(1'234'567));
        left.SetGems(Amount(40));
        left.SetCurrentMission(3);
        right.Id = "player-two";
        right.LastLoginTime = 1'760'000'000;
        right.SetCoins(Amount(98'000));
        right.SetGems(Amount(5));
        right.SetCurrentMission(11);
        AddPopup<ChooseUserAccountPopup>("ChooseUserAccountPopup")->Show(left, right, {});
        Shoot("accounts");
        BackToTheLobby();

        // Has to come before OnError(), so that the log expects the error that is raised on
        // purpose.
        Log.AllowError("look");
        Game().OnError(Core::AppFail::ScriptError, "look");
        Shoot("error");
        BackToTheLobby();

        ShootOffers();
        ShootTestForms();

        // From here on the screens are scenes of their own, so each wait comes before the picture,
        // and BackToTheLobby() loads the lobby again.
        Tap("FreeMode");
        ASSERT_TRUE(WaitForScene("Freemode"));
        Shoot("freemode");
        BackToTheLobby();

        Tap("Bonus");
        ASSERT_TRUE(WaitForScene("BonusRoom"));
        Shoot("bonus-room");
        Tap("HourlyRow(Clone)/Action");
        ASSERT_TRUE(WaitForScene("HourlyBonus_First"));
        Shoot("prize-machine");
        BackToTheLobby();
    }

    /// What stands in for the phone's own dialogs, over the lobby.
    void ShootTestForms() {
        for (const char* name : {"StoreSheet", "SignInSheet", "SupportSheet", "NotificationBanner"}) {
            const Ref<Platform::Sheet> sheet = Platform::Sheet::Open(name);
            if (std::string_view(name) == "NotificationBanner") {
                sheet->SetText("Title", "Your fuel is ready");
                sheet->SetText("Body", "The hourly bonus waits for you on the map.");
            }
            Shoot(fmt::format("test-form-{}", name));
            // BackToTheLobby() is not called between the forms, so each sheet is destroyed here
            // before the next opens.
            sheet->Object().Destroy();
            RunFor(0.1);
        }
    }

    /// Their prices and rewards follow the wallet too; the first pack brings no gems, to show an empty figure.
    void ShootOffers() {
        using Features::BaseBonusOfferPopup;
        // at() throws for an id that is not in the collection, so a misspelt offer ends the test.
        const auto offer = [](const char* promoId) -> Features::BaseOfferManager& {
            return *Game().BonusItems->Collection().at(promoId);
        };
        const auto open = [&](const char* promoId, const char* popup) {
            offer(promoId).OpenPopup(Resources::FindTemplate<BaseBonusOfferPopup>(popup));
        };
        for (const char* promoId : {"WelcomeOffer", "SupplyPacks"}) {
            for (const auto& price : Core::PriceHelper::FindByPromoType(promoId)) {
                // The prices are changed where they are kept, so a figure of a trillion would stay
                // in a later poor round, where Amount(x) gives back x.
                price->Coins = Amount(*price->Coins);
                price->OldCoins = Amount(price->OldCoins.value_or(0));
                // The first pack of each promo type loses its gems in the poor round; in the rich
                // one it shows a trillion like the rest.
                price->Gems = price == Core::PriceHelper::FindByPromoType(promoId).front() && big_ == 0
                                  ? std::optional<int64_t>()
                                  : Amount(price->Gems.value_or(0));
            }
        }
        offer("Survey").Balance()->Config.CollectReward[Core::RewardType::Coins] = Amount(2'000'000);

        open("WelcomeOffer", "Offers/WelcomeOffer");
        Shoot("offer-welcome");
        BackToTheLobby();
        open("SupplyPacks", "Offers/PacksOffer");
        Shoot("offer-packs");
        BackToTheLobby();
        open("Survey", "Offers/Survey");
        Shoot("offer-survey");
        // Answering the last question brings up the thanks.
        for (int step = 0; step < Features::FeedbackPopup::QuestionCount; ++step) {
            FindInScene<Features::FeedbackPopup>()->StepChoosed(4);
        }
        Shoot("offer-survey-thanks");
        BackToTheLobby();
        open("SocialBonus", "Offers/SocialBonus");
        Shoot("offer-social");
        BackToTheLobby();
    }

    std::string balance_;
    int64_t big_ = 0;
};

TEST_F(Screens, NoLabelRunsOffAnyScreenWithAnEmptyOrAHugeWallet) {
    SetBalance(0, "poor");
    ShootAll();
    SetBalance(kTrillion, "rich");
    ShootAll();

    // Last, since closing it starts the game again.
    Game().OnError(Core::AppFail::Disconnect, "look");
    // The popup stays open while the wallet changes beneath it, so one disconnect serves both
    // pictures.
    SetBalance(0, "poor");
    Shoot("disconnect");
    SetBalance(kTrillion, "rich");
    Shoot("disconnect");
}

}  // namespace
}  // namespace View
