/*
 * Plays the offers' popups through in a running game against a test server: the packs and the
 * welcome offer sold in the store, the survey, and the social bonus. The fixture rewrites the
 * registration answer to put the player on mission 4, and `Enter` runs to the lobby and notes the
 * account's id and wallet. A test then opens a popup, taps through it and compares what the server
 * has stored with those starting values. Edits to the server's data and to `NewPlayer` come before
 * the login that is to see them.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Service.h"
#include "engine/content/Resources.h"
#include "engine/device/UrlOpener.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseBonusOfferButton.h"
#include "features/offers/BaseOfferManager.h"
#include "features/offers/purchase/MultiItemOfferController.h"
#include "features/offers/purchase/OfferBuyItem.h"
#include "features/offers/purchase/WelcomeOfferController.h"
#include "features/offers/social/FacebookBonusPopup.h"
#include "features/offers/survey/FeedbackPopup.h"
#include "features/offers/survey/FeedbackStep.h"
#include "lobby/popups/GiftPopup.h"
#include "platform/desktop/DesktopSocialLogin.h"
#include "server/account/UserController.h"
#include "server/payments/PriceModel.h"
#include "support/GameFixture.h"
#include "util/files/FileSystemApi.h"
#include "util/prefs/PlayerPrefsConst.h"
#include "util/prefs/PlayerPrefsManager.h"

namespace Features {
namespace {

using Core::Game;
using Engine::FindInScene;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Json = Testing::TestServer::Json;
using Kind = Testing::TestServer::Kind;

// The promo ids are both the keys of the offers' collection and the keys of the promo records that
// the server stores.
constexpr char kWelcome[] = "WelcomeOffer";
constexpr char kPacks[] = "SupplyPacks";
constexpr char kSurvey[] = "Survey";
constexpr char kSocial[] = "SocialBonus";
constexpr char kStorePage[] = "https://orbireel.example/rate";
constexpr char kFeedbackPath[] = "api/user-feedback/put";

TEST(OfferText, WritesPricesAndAmountsAsTheOffersShowThem) {
    EXPECT_EQ(OfferText::Price(5), "$5");
    EXPECT_EQ(OfferText::Price(0.5f), "$0.5");
    // 19.99 has no exact float, so the text must come from rounding to cents; 0.5 above shows that
    // trailing zeros are dropped.
    EXPECT_EQ(OfferText::Price(19.99f), "$19.99");
    // Zero percent leaves the bare sign, while zero experience below leaves no text at all.
    EXPECT_EQ(OfferText::Percent(0), "%");
    EXPECT_EQ(OfferText::Percent(50), "50%");
    EXPECT_EQ(OfferText::Experience(0), "");
    EXPECT_EQ(OfferText::Experience(500), "500");
    // A missing amount and an amount of zero read the same: no text.
    for (const std::optional<int64_t> none : {std::optional<int64_t>(), std::optional<int64_t>(0)}) {
        EXPECT_EQ(OfferText::Amount(none), "");
        EXPECT_EQ(OfferText::OldAmount(none), "");
    }
    EXPECT_EQ(OfferText::Amount(1'500'000), "1,500,000");
    // A trillion does not fit into 32 bits, so the amount must stay 64 bits wide all the way to
    // the text.
    EXPECT_EQ(OfferText::Amount(1'000'000'000'000), "1,000,000,000,000");
    // The old amount is written without separators, unlike the new one.
    EXPECT_EQ(OfferText::OldAmount(1'000'000), "1000000");
}

/// A player far enough on the trail for every shipped offer.
class OfferPopups : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The lambda reads `NewPlayer` when the answer is made, not here, so a test may still fill
        // it after `SetUp`. The patch comes after the mission, so a `CurrentMission` in
        // `NewPlayer` would win over the 4.
        Server.On("api/register").Rewrite([this](Json& answer) {
            answer["User"]["CurrentMission"] = 4;
            answer["User"].merge_patch(NewPlayer);
        });
    }

    // The starting wallet is read from the server's record, not from the game, so the gains below
    // measure what was really saved. Calling it again starts the count afresh for the account then
    // logged in.
    void Enter() {
        RunToLobby();
        RunFor(1);
        userId_ = *Game().User->Id;
        coins_ = Stored()["Coins"];
        gems_ = Stored()["Gems"];
    }

    // An unknown id throws from `at`. The tests ask again after a restart instead of keeping the
    // reference.
    static BaseOfferManager& Offer(const std::string& promoId) { return *Game().BonusItems->Collection().at(promoId); }

    // Null when no such popup is showing, which is how the tests check that one has closed.
    template <class T>
    static Ref<T> Popup() {
        return FindInScene<T>();
    }

    /// On the lobby's grid.
    static Ref<BaseBonusOfferButton> ButtonOf(const std::string& promoId) {
        for (const auto& button : Engine::FindAllInScene<BaseBonusOfferButton>()) {
            if (button->PromoId == promoId) return button;
        }
        return nullptr;
    }

    /// By its button on the lobby's grid.
    template <class T>
    Ref<T> Open(const std::string& promoId) {
        // The button must be on the grid, as null is not checked here; a test that expects no
        // button asks `ButtonOf` itself. The result is null if the tap opened no popup of this
        // type.
        Tap(ButtonOf(promoId)->Button);
        RunFor(1);
        return Popup<T>();
    }

    // Goes by the id noted in `Enter`, so it reads the same account after a relogin or a restart.
    Json Stored() const { return Server.Stored(userId_); }
    int64_t StoredCoinsGained() const { return Stored()["Coins"].get<int64_t>() - coins_; }
    int64_t StoredGemsGained() const { return Stored()["Gems"].get<int64_t>() - gems_; }

    // An offer that was never touched has no record, and a record may lack the field; both count
    // as not collected.
    bool IsStoredCollected(const std::string& promoId) const {
        const Json record = Server.Stored(userId_, Kind::Promo, promoId);
        return !record.is_null() && record["JsonValue"].value("Collected", 0) == 1;
    }

    // The sheet gets half a second to appear, and the purchase two seconds to be reported and
    // granted.
    void AcceptInStore() {
        RunFor(0.5);
        Tap("StoreSheet/Window/Accept");
        RunFor(2);
    }

    /// What the new account has besides, before `Enter`.
    Json NewPlayer = Json::object();
    std::string userId_;
    // The wallet at the last `Enter`, from which the gains are counted.
    int64_t coins_ = 0;
    int64_t gems_ = 0;
};

// Purchase offers

TEST_F(OfferPopups, OfPacksSellTheLastPriceOnTheirLastItemsAndSayWhatTheyBrought) {
    // Without this price the third pack has none of its own and must sell at that of the pack
    // before it. The id has to be in the list, for `erase` may not be given the end.
    Server.EditData("prices.json", [](Json& prices) {
        prices.erase(std::ranges::find(prices, "000000000000000000000503", [](const Json& p) { return p["Id"]; }));
    });
    Enter();
    const Ref popup = Open<MultiItemOfferController>(kPacks);
    ASSERT_TRUE(popup);
    const OfferBuyItem& last = *popup->BuyItems.at(2);
    EXPECT_EQ(last.PriceVO, popup->BuyItems.at(1)->PriceVO);
    EXPECT_EQ(last.Price->Content(), "$9.99");
    // The new amount is the old one plus the bonus: 10,000,000 and 200% of it make 30,000,000.
    EXPECT_EQ(last.CoinsAmount->Content(), "30,000,000");
    EXPECT_EQ(last.CoinsOldAmount->Content(), "10000000");
    EXPECT_EQ(last.BonusPercent->Content(), "200%");
    EXPECT_EQ(last.Experience->Content(), "700");
    Screenshot("offer-packs");

    Tap(popup->BuyItems.at(2)->BuyButton);
    AcceptInStore();
    // The offer gives way to the thanks, which write the same coins in short form as 30M.
    EXPECT_FALSE(Popup<MultiItemOfferController>());
    const Ref thanks = Popup<View::GiftPopup>();
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->Message->Content(), "Congratulations!");
    EXPECT_THAT(thanks->Gift->Content(), HasSubstr("30M"));
    Screenshot("offer-packs-thanks");
    Tap("Collect");
    RunFor(1);

    EXPECT_EQ(StoredCoinsGained(), 30'000'000);
    EXPECT_EQ(StoredGemsGained(), 80);
    EXPECT_TRUE(IsStoredCollected(kPacks));
    // For the rest of this login the button stays on the grid, but a tap on it opens nothing.
    Tap(ButtonOf(kPacks)->Button);
    RunFor(0.5);
    EXPECT_FALSE(Popup<MultiItemOfferController>()) << "a collected offer sells nothing more";
    // The collected state must come back from the server with the new login, and the restart must
    // not grant the purchase a second time.
    RestartGame();
    EXPECT_FALSE(Offer(kPacks).IsActive());
    EXPECT_EQ(StoredCoinsGained(), 30'000'000);
}

TEST_F(OfferPopups, OfPacksThrobOnlyTheItemsTheyHave) {
    Enter();
    // Opens the offer with another template than its own, to run the throbbing on a different set
    // of items.
    Offer(kPacks).OpenPopup(Engine::Resources::FindTemplate<BaseBonusOfferPopup>("Offers/TwoPacks"));
    const Ref popup = Popup<MultiItemOfferController>();
    ASSERT_TRUE(popup);
    const Ref<SceneObject> item = popup->Items.at(0);
    // Taken before the first frame, so that every distance is measured from the position at rest.
    const Engine::Vec3 rest = item->LocalPosition();
    float widest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        widest = std::max(widest, glm::distance(item->LocalPosition(), rest));
    }
    EXPECT_GT(widest, 1);
    // With the offset on each axis within that axis of `Strength`, the distance cannot exceed the
    // vector's length; the hundredth allows for rounding.
    EXPECT_LE(widest, glm::length(popup->Strength) + 0.01f);
    // The popup must have lived through all 120 frames.
    EXPECT_TRUE(Popup<MultiItemOfferController>());
}

TEST_F(OfferPopups, OfPacksAreGrantedOnceWhenAReloginOvertakesTheAnswerToTheReport) {
    Enter();
    // The server handles the first report but its answer is kept back, so the purchase is booked
    // there while the game does not know it yet.
    Server.On("api/payment", 1).HoldAnswer();
    const Ref popup = Open<MultiItemOfferController>(kPacks);
    ASSERT_TRUE(popup);
    Tap(popup->BuyItems.at(0)->BuyButton);
    RunFor(0.5);
    // The held answer would keep work outstanding, so the frames must go on without waiting for
    // it.
    Runtime().SetWaitsForWork(false);
    Tap("StoreSheet/Window/Accept");
    // Polls the server's own record, the one place where the booking shows. The sleep gives the
    // server real time between frames, and 5000 rounds keep a failure from hanging the test.
    for (int frame = 0; frame < 5000 && Stored()["MoneySpent"] != 4.99; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Stored()["MoneySpent"], 4.99);

    // The order makes the case: the login ends first, and only then does the answer to its report
    // arrive. Waiting is switched on again before the run to the lobby.
    Game().Relogin();
    Server.Release();
    Runtime().SetWaitsForWork(true);
    RunToLobby();
    RunFor(2);
    // One pack brings 12,000,000, so a second grant would show as 24,000,000, on the server or in
    // the game's own wallet. The purchase's file must be gone too, or a later start could report
    // it again.
    EXPECT_EQ(StoredCoinsGained(), 12'000'000);
    EXPECT_EQ(Game().User->Coins(), coins_ + 12'000'000);
    EXPECT_TRUE(IsStoredCollected(kPacks));
    EXPECT_THAT(Core::FileSystemApi::GetFiles(Core::FileSystemApi::GetMainPath(), "pay_*"), IsEmpty());
}

// The survey's offer has no price, so purchase popups opened for it have nothing to sell. No frame
// runs between opening and looking, and the search takes in inactive objects, so a popup that was
// merely hidden would fail too.
TEST_F(OfferPopups, ForMoneyCloseAtOnceWithoutAPrice) {
    Enter();
    for (const char* name : {"Offers/WelcomeOffer", "Offers/PacksOffer"}) {
        Offer(kSurvey).OpenPopup(Engine::Resources::FindTemplate<BaseBonusOfferPopup>(name));
        EXPECT_FALSE(FindInScene<BaseBonusOfferPopup>(Engine::Search::IncludeInactive)) << name;
    }
}

TEST_F(OfferPopups, OfWelcomeIsBoughtWithOkOnceAlsoWhenTheGameDiesBeforeTheReport) {
    Log.ExpectError("Can not verify purchase on server");
    Server.EditData("offers.json", [](Json& offers) {
        // Leaves the welcome offer as the one that shows itself, so no other popup can come up in
        // its place.
        for (Json& offer : offers) offer["FirstShow"] = offer["PromoId"] == kWelcome;
    });
    // Set before the login and without a count, so the reports fail until `Heal`.
    Server.On("api/payment").Answer(500);
    Enter();
    const Ref popup = Popup<WelcomeOfferController>();
    ASSERT_TRUE(popup) << "it shows itself";
    EXPECT_EQ(popup->Price->Content(), "$1.99");
    EXPECT_EQ(popup->CoinsAmount->Content(), "5,000,000");
    EXPECT_EQ(popup->GemsAmount->Content(), "100");
    EXPECT_EQ(popup->BonusPercent->Content(), "400%");
    Screenshot("offer-welcome");

    Tap("Buy");
    EXPECT_FALSE(Popup<WelcomeOfferController>()) << "it closes while the store goes on";
    AcceptInStore();
    // The failed report leaves the purchase in one file on disk, from which the next start can
    // report it.
    ASSERT_EQ(Core::FileSystemApi::GetFiles(Core::FileSystemApi::GetMainPath(), "pay_*").size(), 1u);

    // The first run reports the kept purchase and is granted it; the second shows that nothing is
    // granted again. `Enter` is not called here, so both runs count from the wallet before the
    // purchase.
    for (int run = 0; run < 2; ++run) {
        StopEngine();
        // Healed only while the engine is down, so that the old run cannot get its report through
        // after all.
        Server.Heal();
        StartEngine();
        RunToLobby();
        RunFor(2);
        EXPECT_EQ(StoredCoinsGained(), 5'000'000) << run;
        EXPECT_EQ(StoredGemsGained(), 100) << run;
        EXPECT_TRUE(IsStoredCollected(kWelcome)) << run;
        EXPECT_FALSE(Popup<WelcomeOfferController>()) << run;
        EXPECT_FALSE(ButtonOf(kWelcome)) << run;
    }
}

// The survey

class Surveys : public OfferPopups {
protected:
    // Enters first, so the gains count from the wallet of the player who answers.
    Ref<FeedbackPopup> OpenSurvey() {
        Enter();
        return Open<FeedbackPopup>(kSurvey);
    }

    // Scores start at 1 and the stars' indices at 0: {3, 3, 3, 2} taps the stars at 2, 2, 2 and 1,
    // one question after the other. The pause lets the survey move on before the next tap.
    void Answer(const FeedbackPopup& survey, const std::vector<int>& stars) {
        for (size_t i = 0; i < stars.size(); ++i) {
            Tap(survey.Steps.at(i)->Stars().at(stars[i] - 1));
            RunFor(0.2);
        }
    }

    std::vector<std::string> SentFeedback() const {
        std::vector<std::string> texts;
        for (const auto& request : Server.Requests(kFeedbackPath)) texts.push_back(request.Data["Feedback"]);
        return texts;
    }

    // The text that the game must send, two lines to a question, such as "[Q 1] - How much fun are
    // the spins?" and "[A 1] - 3". It needs four answers and ends in a line break.
    static std::string Lines(const std::vector<int>& answers) {
        const char* questions[] = {"How much fun are the spins?", "How do you like the planets and machines?",
                                   "How do the music and sounds feel?", "Would you tell a friend about the game?"};
        std::string text;
        for (int i = 0; i < 4; ++i)
            text += fmt::format("[Q {0}] - {1}\n[A {0}] - {2}\n", i + 1, questions[i], answers[i]);
        return text;
    }

    static const std::vector<std::string>& OpenedLinks() { return Engine::Service<Engine::UrlOpener>().Recorded(); }
};

// Four threes are just enough for a high score; the test with a low score takes one star less on
// the last question.
TEST_F(Surveys, WithAHighScoreSendTheAnswersAndOpenTheStorePage) {
    const Ref survey = OpenSurvey();
    ASSERT_TRUE(survey);
    Screenshot("survey-question");
    Answer(*survey, {3, 3, 3, 3});

    // Without a comment the text is sent without its last line break, which `erase` cuts off here.
    EXPECT_THAT(SentFeedback(), ElementsAre(Lines({3, 3, 3, 3}).erase(Lines({3, 3, 3, 3}).size() - 1)));
    EXPECT_THAT(OpenedLinks(), ElementsAre(kStorePage));
    EXPECT_TRUE(Engine::FindObject("Thanks"));
    // Index 4 is the mark after those of the four questions, for the closing step.
    EXPECT_TRUE(survey->StepsNumbers().at(4)->DoneImage->Object().IsActive());
    Screenshot("survey-thanks");

    Tap("Thanks/Collect");
    RunFor(1);
    EXPECT_FALSE(Popup<FeedbackPopup>());
    EXPECT_EQ(StoredCoinsGained(), 2'000'000);
    EXPECT_EQ(StoredGemsGained(), 20);
    EXPECT_TRUE(IsStoredCollected(kSurvey));

    // Opened again in this login, before it knows that it has been answered, it pays nothing.
    Offer(kSurvey).OpenPopup(Engine::Resources::FindTemplate<BaseBonusOfferPopup>("Offers/Survey"));
    RunFor(0.5);
    ASSERT_TRUE(Popup<FeedbackPopup>());
    Answer(*Popup<FeedbackPopup>(), {5, 5, 5, 5});
    Tap("Thanks/Collect");
    RunFor(1);
    EXPECT_EQ(StoredCoinsGained(), 2'000'000);

    RestartGame();
    // After the restart the login knows of the answers, so even opening the popup directly must
    // show nothing.
    Offer(kSurvey).OpenPopup(Engine::Resources::FindTemplate<BaseBonusOfferPopup>("Offers/Survey"));
    EXPECT_FALSE(Popup<FeedbackPopup>()) << "a player who has answered never sees it again";
}

// All fives would open the store page, but an empty address, a file and a mail address must not
// reach the opener. The player still gets the thanks.
TEST_F(Surveys, OpenOnlyAWebPageForAStore) {
    for (const char* page : {"", "file:///etc/passwd", "mailto:pilot@orbireel.example"}) {
        Server.EditData("settings.json", [&](Json& settings) { settings["Urls"]["Market"]["GooglePlay"] = page; });
        // A new player each time, for the answers mark the one who gave them.
        Core::PlayerPrefsManager().SetString(Core::PlayerPrefsConst::UID, Server.NewAccount({{"CurrentMission", 4}}));
        // The changed settings and the new account's id take effect with the login after this
        // restart.
        RestartEngine();
        const Ref survey = OpenSurvey();
        ASSERT_TRUE(survey) << page;
        Answer(*survey, {5, 5, 5, 5});
        EXPECT_THAT(OpenedLinks(), IsEmpty()) << page;
        EXPECT_TRUE(Engine::FindObject("Thanks")) << page;
        survey->ClosePopup(false);
    }
}

TEST_F(Surveys, WithALowScoreAskForACommentAndSendItWithTheAnswers) {
    const Ref survey = OpenSurvey();
    ASSERT_TRUE(survey);
    Answer(*survey, {3, 3, 3, 2});
    // With a low score the answers wait for the comment, so that both go out in one text.
    EXPECT_THAT(SentFeedback(), IsEmpty());
    EXPECT_THAT(OpenedLinks(), IsEmpty());
    EXPECT_FALSE(CanTap("Comment/Send")) << "nothing to send yet";
    Screenshot("survey-comment-empty");

    // The tap gives the field the focus, without which the typed text would have nowhere to go.
    Tap("Comment/Field");
    Send(Engine::TextTyped{"More planets"});
    RunFor(0.2);
    Screenshot("survey-comment");
    Tap("Comment/Send");
    RunFor(1);

    // The answers keep their last line break here and the comment adds one, which leaves an empty
    // line between them.
    EXPECT_THAT(SentFeedback(), ElementsAre(Lines({3, 3, 3, 2}) + "\nMore planets"));
    EXPECT_TRUE(survey->StepsNumbers().at(4)->DoneImage->Object().IsActive());
    Tap("Thanks/Collect");
    RunFor(1);
    EXPECT_EQ(StoredCoinsGained(), 2'000'000);
}

TEST_F(Surveys, LightTheHoveredStarAndThoseBeforeIt) {
    const Ref survey = OpenSurvey();
    ASSERT_TRUE(survey);
    const auto& stars = survey->Steps.at(0)->Stars();
    // Looks at the sprite that each star shows at the moment of the call, so the same lambda
    // serves before and after the pointer moves.
    const auto lit = [&] {
        std::vector<bool> shown;
        for (const auto& star : stars) shown.push_back(star->Image->Sprite == star->Active);
        return shown;
    };
    Hover(stars.at(2));
    EXPECT_THAT(lit(), ElementsAre(true, true, true, false, false));
    // No star has been chosen yet, so once the pointer leaves them none may stay lit.
    Hover("Close");
    EXPECT_THAT(lit(), ElementsAre(false, false, false, false, false));
}

// The toggles' names count from 0, so the one named "4" gives a score of 5. A name that is no
// number logs the error and leaves the question open, and a 0 stands for a question without an
// answer.
TEST_F(Surveys, AnswerWithTheNumberOfATogglePassingOverOneWithoutANumber) {
    Log.ExpectError("A survey's answer is named \"Odd\", which is no score");
    Enter();
    Offer(kSurvey).OpenPopup(Engine::Resources::FindTemplate<BaseBonusOfferPopup>("Offers/ToggleSurvey"));
    RunFor(0.5);
    const Ref survey = Popup<FeedbackPopup>();
    ASSERT_TRUE(survey);
    Tap("Odd");
    EXPECT_THAT(survey->Answers(), ElementsAre(0, 0, 0, 0));
    Tap("4");
    EXPECT_THAT(survey->Answers(), ElementsAre(5, 0, 0, 0));
}

TEST_F(Surveys, WithoutFourQuestionsCloseAndSendNothing) {
    Log.ExpectError("[Survey] A survey needs 4 questions, and this one has 3");
    Enter();
    Offer(kSurvey).OpenPopup(Engine::Resources::FindTemplate<BaseBonusOfferPopup>("Offers/ShortSurvey"));
    RunFor(0.5);
    EXPECT_FALSE(Popup<FeedbackPopup>());
    // Closing for want of questions must not use up the offer.
    EXPECT_FALSE(Offer(kSurvey).IsCollected());
    EXPECT_THAT(SentFeedback(), IsEmpty());
}

// The social bonus

TEST_F(OfferPopups, ForASocialLinkPayOnceAndTheServerHasItAfterTheRestartHoweverSlowly) {
    Enter();
    ASSERT_TRUE(Open<FacebookBonusPopup>(kSocial));
    Screenshot("offer-social");
    // The new balance arrives late, and the next login must not overtake it.
    Server.On("api/user-main/put").Delay(std::chrono::milliseconds(300));
    Tap("Link");
    RunFor(0.6);
    TypeInto("SignInSheet/Window/Content/Password", "secret");
    Tap("SignInSheet/Window/Accept");
    // Linking leads through another login, so the game has to come to the lobby again before
    // anything is checked.
    RunToLobby();
    RunFor(1);

    EXPECT_TRUE(Game().User->HasSocialId());
    EXPECT_EQ(StoredCoinsGained(), 1'000'000);
    EXPECT_EQ(StoredGemsGained(), 50);
    // The wallet that the new login received must hold the reward as well, not just the server's
    // record.
    EXPECT_EQ(Game().User->Coins(), coins_ + 1'000'000);
    EXPECT_TRUE(IsStoredCollected(kSocial));
    EXPECT_FALSE(Offer(kSocial).IsActive());
}

TEST_F(OfferPopups, ForASocialLinkAreNotShownToAPlayerWhoIsLinkedAlready) {
    NewPlayer = {{"SocialId", "test:star pilot"}};
    Enter();
    // The tap settles the offer without a popup: it is recorded as collected, and no coins are
    // paid.
    Tap(ButtonOf(kSocial)->Button);
    RunFor(1);
    EXPECT_FALSE(Popup<FacebookBonusPopup>());
    EXPECT_TRUE(IsStoredCollected(kSocial));
    EXPECT_EQ(StoredCoinsGained(), 0);
}

TEST_F(OfferPopups, ForASocialLinkThatFailsCloseAndStayOnOffer) {
    Log.ExpectError("[FACEBOOK] no profile");
    Enter();
    // The sign-in sheet can still be filled in and accepted; the failure comes afterwards, when
    // the profile is asked for.
    Engine::Service<Platform::DesktopSocialLogin>().GraphError = "no profile";
    ASSERT_TRUE(Open<FacebookBonusPopup>(kSocial));
    Tap("Link");
    RunFor(0.6);
    TypeInto("SignInSheet/Window/Content/Password", "secret");
    Tap("SignInSheet/Window/Accept");
    RunFor(1);
    EXPECT_FALSE(Popup<FacebookBonusPopup>());
    // A failed link pays nothing and does not collect the offer, so the player can try again.
    EXPECT_TRUE(Offer(kSocial).IsActive());
    EXPECT_EQ(Game().User->Coins(), coins_);
}

}  // namespace
}  // namespace Features
