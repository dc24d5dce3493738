/*
 * Drives the shop, settings, consent, gift and link popups through a running lobby, tapping
 * widgets by path and checking what the player would see and own afterwards. The fixtures build on
 * one another: a press helper at the base, purchase helpers for the shop, gift helpers that edit
 * server data and log in again, and a variant in which no link can be opened. Balances are
 * compared with a value read earlier in the same test, so the starting funds do not matter. Order
 * counts: a page must be opened before its rows are looked up, and server data edited before the
 * login that reads it.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/device/UrlOpener.h"
#include "engine/draw/ScreenFill.h"
#include "engine/motion/Particles.h"
#include "engine/text/Text.h"
#include "engine/widgets/Slider.h"
#include "lobby/popups/ErrorPopup.h"
#include "lobby/popups/GdprPopup.h"
#include "lobby/popups/GiftPopup.h"
#include "lobby/popups/LinkPopup.h"
#include "lobby/popups/SettingsController.h"
#include "lobby/shop/BuyItem.h"
#include "lobby/shop/BuyMenuController.h"
#include "lobby/shop/PaymentPopUpController.h"
#include "platform/desktop/Sheet.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"
#include "server/integrations/HelpshiftManager.h"
#include "support/GameFixture.h"
#include "util/rewards/CollectReward.h"

namespace View {
namespace {

using namespace Core;
using Engine::FindInScene;
using PopupManager::AddPopup;
using PopupManager::HasPopup;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Json = Testing::TestServer::Json;

// Fetches the controller afresh on each call, so no test keeps a reference to it across a Relogin
// or RestartGame.
UserController& User() {
    return *Game().User;
}

// The record does not outlive RestartGame: the gift test that opens a link and then restarts
// expects an empty list. Check links before restarting.
const std::vector<std::string>& OpenedLinks() {
    return Engine::Service<Engine::UrlOpener>().Recorded();
}

class InTheLobby : public Testing::LobbyFixture {
protected:
    /// Taps, and lets whatever opens settle.
    void Press(const std::string& widget) {
        Tap(widget);
        RunFor(0.5);
    }
};

class Shop : public InTheLobby {
protected:
    // Needs the shop to be open: the controller found is dereferenced without a check, and at(0)
    // throws if there are no coin rows.
    static BuyItem& FirstCoinRow() { return *FindInScene<BuyMenuController>()->Coins.at(0); }

    static long Marks(const BuyItem& row) {
        return std::ranges::count_if(row.Bullets, [](const auto& bullet) { return bullet->IsActive(); });
    }

    /// The treasure that drifts over the screen, by picture.
    static std::set<std::string> Drifting() {
        // A set, because many particles share one picture and the tests ask which pictures drift,
        // not how many. Hidden emitters are skipped, and the "icons/" prefix leaves other sprites
        // out.
        std::set<std::string> names;
        for (const auto& particles : Engine::FindAllInScene<Engine::Particles>()) {
            if (!particles->IsVisible()) continue;
            for (const auto& sprite : particles->Sprites) {
                if (sprite.Name().starts_with("icons/")) names.emplace(sprite.Name());
            }
        }
        return names;
    }

    // Leaves the thank-you popup open, so callers press Ok before they touch the shop again. It
    // does not suit a free row, which pays out without a store sheet to accept.
    void Buy(const std::string& row) {
        Press(row + "/Shaker/Buy");
        Press("StoreSheet/Window/Accept");
    }
};

TEST_F(Shop, SellsCoinsAndGemsAndSaysThanks) {
    const int64_t coins = User().Coins(), gems = User().Gems();
    Press("BuyCoins");
    EXPECT_EQ(FirstCoinRow().Amount->Content(), "2,200,000");
    EXPECT_EQ(FirstCoinRow().Price->Content(), "$1.99");
    Buy("CoinsPage/Pack1");
    EXPECT_EQ(User().Coins(), coins + 2'200'000);
    EXPECT_EQ(FindInScene<PaymentPopUpController>()->CoinsAmount->Content(), "2,200,000");
    EXPECT_THAT(Drifting(), ElementsAre("icons/coin"));
    Press("Ok");

    Press("GemsTab");
    Buy("GemsPage/Pack2");
    EXPECT_EQ(User().Gems(), gems + 1875);
    EXPECT_EQ(FindInScene<PaymentPopUpController>()->GemsAmount->Content(), "1,875");
    EXPECT_THAT(Drifting(), ElementsAre("icons/gem"));
    Press("Ok");
    Press("Close");
    EXPECT_FALSE(FindInScene<BuyMenuController>());
}

TEST_F(Shop, TheStoreSheetOverTheShopDimsTheScreenOnce) {
    Press("BuyCoins");
    Press("CoinsPage/Pack1/Shaker/Buy");
    ASSERT_TRUE(FindInScene<Platform::Sheet>());
    std::vector<std::string> dims, veils;
    for (const auto& fill : Engine::FindAllInScene<Engine::ScreenFill>()) {
        // A fill with a sprite shows a picture instead of a plain dim, so it is left out together
        // with the hidden ones.
        if (fill->Sprite || !fill->IsVisible()) continue;
        dims.push_back(fill->Object().Path());
        if (fill->Veil) veils.push_back(fill->Object().Path());
    }
    // The shop's and the sheet's, and the loader's while the store answers: only the sheet's is drawn.
    EXPECT_GE(dims.size(), 2u);
    // Equal lists mean that each visible plain fill has Veil set. One without it would stand in
    // dims alone, and the failure would print its path.
    EXPECT_EQ(veils, dims);
    Screenshot("store-sheet-over-the-shop");
    Press("StoreSheet/Window/Accept");
    Press("Ok");
}

TEST_F(Shop, MarksFourPurchasesAndGivesTheFifthAway) {
    Press("BuyCoins");
    const BuyItem& row = FirstCoinRow();
    // Read before the first purchase, while the button is still, as the reference for both the
    // shaking and the return to rest.
    const Engine::Vec3 rest = row.ShakebleButton->LocalPosition();
    for (int bought = 0; bought < 4; ++bought) {
        // Checked before buying, so the passes expect 0, 1, 2 and 3 marks; the fourth purchase
        // then turns the price to FREE.
        EXPECT_EQ(Marks(row), bought);
        Buy("CoinsPage/Pack1");
        Press("Ok");
    }
    EXPECT_EQ(row.Price->Content(), "FREE");
    // A shaking button may be caught just as it passes its rest position, so the place is polled
    // instead of sampled once.
    EXPECT_TRUE(WaitUntil([&] { return row.ShakebleButton->LocalPosition() != rest; }, 1));

    const int64_t coins = User().Coins();
    // The free pack is credited by this one tap, with no sheet to accept and no real price
    // involved; afterwards the marks start again from 0.
    Press("CoinsPage/Pack1/Shaker/Buy");
    EXPECT_EQ(User().Coins(), coins + row.GetAmount());
    EXPECT_EQ(Marks(row), 0);
    EXPECT_EQ(row.Price->Content(), "$1.99");
    // Compared exactly: the shake has to put the stored position back, not merely stop close to
    // it.
    EXPECT_EQ(row.ShakebleButton->LocalPosition(), rest);
}

TEST_F(Shop, AnswersACancelledPurchaseWithTheErrorPopup) {
    // Announced before the taps that cause it, so that the logged cancellation counts as expected.
    Log.ExpectError("UserCancelled");
    Press("BuyGems");
    Press("GemsPage/Pack5/Shaker/Buy");
    Press("StoreSheet/Window/Decline");
    EXPECT_TRUE(HasPopup<ErrorPopup>());
}

TEST_F(Shop, HasNothingToSellInRowsWithoutAPrice) {
    // Indexes count from zero, so erase(4) drops the fifth entry, the one behind Pack5. The
    // Relogin makes the game take up the edited prices.
    Server.EditData("prices.json", [](Json& prices) { prices.erase(4); });
    Relogin();
    Press("BuyCoins");
    Press("CoinsPage/Pack5/Shaker/Buy");
    // Close can be tapped while nothing lies over the shop, so this shows that the tap on the
    // unpriced row opened neither a store sheet nor an error popup.
    EXPECT_TRUE(CanTap("Close"));
}

using Settings = InTheLobby;

TEST_F(Settings, ApplyTheVolumesAtOnceAndKeepThem) {
    Press("Settings");
    Tap("Sound/Slider");
    Drag("Music/Slider", {-400, 0});
    // The tap lands near the middle, not exactly on it, so the value reached is kept and compared
    // exactly after the restart.
    const float sound = Sound().SfxVolume;
    EXPECT_NEAR(sound, 0.5, 0.03);
    EXPECT_EQ(Sound().MusicVolume(), 0);

    RestartGame();
    EXPECT_EQ(Sound().SfxVolume, sound);
    EXPECT_EQ(Sound().MusicVolume(), 0);
    Press("Settings");
    EXPECT_EQ(FindInScene<SettingsController>()->SoundVolume->Value(), sound);
}

TEST_F(Settings, IgnoreATremorButReachBothEnds) {
    Press("Settings");
    // Order matters, as each value is judged against the volume left by the one before. From 0.5 a
    // move to 0.51 is ignored, but 0.53 is taken, and 0.985 snaps to 1. Near the bottom 0.005
    // stays as it is, and the last step from there to 0 counts although it is smaller than the
    // 0.01 ignored earlier; otherwise silence could not be reached.
    const std::pair<float, float> moves[] = {{0.5f, 0.5f}, {0.51f, 0.5f},    {0.53f, 0.53f},
                                             {0.985f, 1},  {0.005f, 0.005f}, {0, 0}};
    for (const auto& [slider, volume] : moves) {
        FindInScene<SettingsController>()->SoundVolume->SetValue(slider);
        EXPECT_EQ(Sound().SfxVolume, volume);
    }
}

TEST_F(Settings, OfferToSignInUntilTheAccountIsLinked) {
    Press("Settings");
    Press("SignIn");
    TypeInto("SignInSheet/Window/Content/Password", "secret");
    Press("SignInSheet/Window/Accept");
    // The game has to find its way back to the lobby after signing in; Settings is then opened
    // anew to show the linked state.
    RunToLobby();

    Press("Settings");
    EXPECT_TRUE(CanTap("Profile"));
    EXPECT_FALSE(CanTap("SignIn"));
}

using Consent = InTheLobby;

TEST_F(Consent, IsGivenByEitherButtonButNotByEscapeOrByReadingThePolicy) {
    int agreed = 0;
    const auto ask = [&] {
        // The counter is captured by address, so it has to outlive the popups that raise the
        // event; it does, being a local of the test body.
        AddPopup<GdprPopup>()->OnAgreed.Add(Unowned([count = &agreed] { ++*count; }));
        RunFor(0.5);
    };
    ask();
    Press("Policy");
    EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("privacy")));
    PressKey(Engine::Key::Escape);
    EXPECT_EQ(agreed, 0);

    for (const char* button : {"Agree", "Close"}) {
        ask();
        Press(button);
        EXPECT_FALSE(HasPopup<GdprPopup>());
    }
    EXPECT_EQ(agreed, 2);
}

class Gifts : public InTheLobby {
protected:
    /// Logs in again with these gifts waiting; the lobby offers the first.
    void Offer(const char* gifts) {
        Server.EditData("gifts.json", [&](Json& file) { file = Json::parse(gifts); });
        Relogin();
        RunFor(0.5);
        // The baseline is taken after the login and before any Collect. RestartGame does not renew
        // it, so gains add up over several visits.
        coins_ = User().Coins();
    }

    int64_t CoinsGained() const { return User().Coins() - coins_; }

    int64_t coins_ = 0;
};

TEST_F(Gifts, AreCollectedOneAVisitAndNeverAgain) {
    // Gift b stands first in the file, but a has the lower ShowTime and is offered first: 100
    // coins on this visit, then 20 from b after the restart, 120 in all.
    Offer(R"([{"Id": "b", "Message": "B", "Coins": 20, "ShowTime": 2, "Link": "mailto:b@orbireel.example"},
              {"Id": "a", "Message": "A", "Coins": 100, "ShowTime": 1, "Link": "https://orbireel.example/a"}])");
    Press("Collect");
    EXPECT_EQ(CoinsGained(), 100);
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://orbireel.example/a"));
    EXPECT_FALSE(HasPopup<GiftPopup>());
    EXPECT_THAT(Game().Server->OldGifts, IsEmpty());

    RestartGame();
    Press("Collect");
    EXPECT_THAT(OpenedLinks(), IsEmpty()) << "only web links are opened";
    // On this third start no gift is left to offer, and the 120 coins must come from the stored
    // balance.
    RestartGame();
    EXPECT_EQ(CoinsGained(), 120);
    EXPECT_FALSE(HasPopup<GiftPopup>());
}

TEST_F(Gifts, PayAndOpenTheirLinkOnceWhileAFailedUpdateKeepsThePopupOpen) {
    Offer(R"([{"Id": "a", "Message": "A", "Coins": 100, "ShowTime": 1, "Link": "http://orbireel.example"}])");
    Server.On("api/user-main/put").Refuse();
    Press("Collect");
    // The popup is still open for this second tap, which must neither pay nor open the link again:
    // 100 coins, not 200.
    Press("Collect");

    EXPECT_EQ(CoinsGained(), 100);
    EXPECT_EQ(OpenedLinks().size(), 1u);
    Press("Close");
    EXPECT_FALSE(HasPopup<GiftPopup>());
}

TEST_F(Gifts, AreStoredByAnotherTapOnceTheServerAnswersAgain) {
    Offer(R"([{"Id": "a", "Message": "A", "Coins": 100, "ShowTime": 1, "Link": "http://orbireel.example"}])");
    Server.On("api/user-main/put").Refuse();
    Press("Collect");
    ASSERT_TRUE(HasPopup<GiftPopup>());

    Server.Heal();
    // This tap repeats the storing that was refused, not the payment, so the gain stays at 100 and
    // the link count at 1.
    Press("Collect");
    EXPECT_FALSE(HasPopup<GiftPopup>());
    EXPECT_EQ(CoinsGained(), 100);
    EXPECT_EQ(OpenedLinks().size(), 1u);
    RestartGame();
    EXPECT_EQ(CoinsGained(), 100) << "the balance with the gift in it was stored";
}

TEST_F(Gifts, StayWaitingWhenARewardTakesThePopup) {
    Offer(R"([{"Id": "a", "Message": "A", "Coins": 100, "ShowTime": 1, "Link": "http://orbireel.example"}])");
    // The reward is in gems, so a gain of 0 coins tells that Collect took the reward and left the
    // gift's 100 coins alone.
    AddPopup<GiftPopup>()->ShowAsRewardPopup("Thanks", {{RewardType::Gems, 5}});
    Press("Collect");

    EXPECT_FALSE(HasPopup<GiftPopup>());
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_THAT(OpenedLinks(), IsEmpty());
    EXPECT_EQ(Game().Server->AvailableGifts.size(), 1u);
}

/// On a machine without a browser or a mail program.
class Links : public Gifts {
protected:
    void SetUp() override {
        Gifts::SetUp();
        // The setting holds through the Relogin inside Offer, so links of gifts fall under it as
        // well.
        Engine::Service<Engine::UrlOpener>().HasNoOpener = true;
    }

    /// The address shown, after which the popup is closed.
    std::string ShownAddress(const std::string& picture = {}) {
        const Ref popup = FindInScene<LinkPopup>();
        // Returning a text instead of dereferencing a null Ref lets the caller's comparison fail
        // with a readable message.
        if (!popup) return "no popup";
        if (!picture.empty()) Screenshot(picture);
        // Copied out before Ok closes the popup and its text goes with it.
        std::string address = popup->Address->Content();
        Press("LinkPopup/Window/Content/Ok");
        EXPECT_FALSE(HasPopup<LinkPopup>());
        return address;
    }
};

TEST_F(Links, ThatCannotBeOpenedShowTheirAddress) {
    AddPopup<GdprPopup>();
    RunFor(0.5);
    Press("Policy");
    EXPECT_EQ(ShownAddress("link-popup"), "https://orbireel.example/privacy");
    EXPECT_TRUE(HasPopup<GdprPopup>());
    Press("Agree");

    Game().OnError(AppFail::HelpDesk);
    RunFor(0.5);
    EXPECT_EQ(ShownAddress(), GameConfig::SupportAddress());

    // The query after the question mark has to reach the popup unchanged, and the coins are paid
    // although the link cannot be opened.
    Offer(R"([{"Id": "a", "Message": "A", "Coins": 100, "ShowTime": 1, "Link": "https://orbireel.example/a?b=c"}])");
    Press("Collect");
    EXPECT_EQ(CoinsGained(), 100);
    EXPECT_EQ(ShownAddress(), "https://orbireel.example/a?b=c");
    EXPECT_THAT(OpenedLinks(), IsEmpty());
}

TEST_F(Links, TheSupportDeskStaysOpenWithItsAddressWhenNoMailCanBeWritten) {
    Core::HelpshiftManager::StartService();
    RunFor(0.5);
    Press("SupportSheet/Window/Accept");
    // Looked up after Accept, so finding a sheet here means that the press did not close it. The
    // assertion stops the test before a null Ref is used.
    const Ref sheet = FindInScene<Platform::Sheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Part<Engine::Text>("Note")->Content(), "No mail program opened: write to us");
    EXPECT_EQ(sheet->Part<Engine::Text>("Address")->Content(), GameConfig::SupportAddress());
    Screenshot("support-without-mail");
    Press("SupportSheet/Window/Decline");
    EXPECT_FALSE(FindInScene<Platform::Sheet>());
}

}  // namespace
}  // namespace View
