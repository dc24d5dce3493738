/*
 * Takes the game's offers one after another, as a player on the fourth mission, and checks the
 * coins they pay against the bookkeeper and the server. Arrive comes first in each test, since it
 * creates the account and restarts the engine on it. From then on time passes mainly through Run,
 * which lets the bookkeeper follow after each frame, so payments are seen as they land.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "features/offers/BaseBonusOfferButton.h"
#include "features/offers/purchase/MultiItemOfferController.h"
#include "features/offers/purchase/OfferBuyItem.h"
#include "features/offers/purchase/WelcomeOfferController.h"
#include "features/offers/survey/FeedbackPopup.h"
#include "features/offers/survey/FeedbackStep.h"
#include "server/account/UserController.h"
#include "support/Bookkeeper.h"
#include "support/GameFixture.h"
#include "util/prefs/PlayerPrefsConst.h"
#include "util/prefs/PlayerPrefsManager.h"

namespace Testing {
namespace {

using Core::Game;
using Engine::FindInScene;
using Json = TestServer::Json;

/// A player on the fourth mission meets every shipped offer, takes each, and is paid for each exactly once, with a
/// bookkeeper looking on.
class OffersJourney : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Server.EditData("offers.json", [](Json& offers) {
            // Leaves the welcome offer as the sole one marked to show first, so the others wait
            // for Open to press their button. The edit has to come before Arrive restarts the
            // engine.
            for (Json& offer : offers) offer["FirstShow"] = offer["PromoId"] == "WelcomeOffer";
        });
        books_.emplace(Server, diary_);
    }

    /// A new account on the fourth mission, with its coins as they start.
    int64_t Arrive() {
        const std::string player = Server.NewAccount({{"CurrentMission", 4}});
        // The account id goes into the preferences before the restart, so that the game comes up
        // on this account.
        Core::PlayerPrefsManager().SetString(Core::PlayerPrefsConst::UID, player);
        RestartEngine();
        Run(8);
        EXPECT_TRUE(books_->IsOpen());
        return Server.Stored(player)["Coins"];
    }

    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds * Engine::Clock::kFramesPerSecond); frames > 0; --frames) {
            Step();
            books_->Follow();
        }
    }

    void Press(const WidgetQuery& widget, double seconds = 0.6) {
        ASSERT_TRUE(CanTap(widget)) << CanTap(widget).message();
        Tap(widget);
        Run(seconds);
    }

    void Open(const std::string& promoId) {
        for (const auto& button : Engine::FindAllInScene<Features::BaseBonusOfferButton>()) {
            if (button->PromoId == promoId) return Press(button->Button, 1);
        }
        ADD_FAILURE() << "no button of " << promoId;
    }

    void AnswerSurvey(const std::vector<int>& stars) {
        Open("Survey");
        const Ref survey = FindInScene<Features::FeedbackPopup>();
        ASSERT_TRUE(survey);
        // Scores count from 1 and stars from 0: a score of 5 taps index 4. A score outside the
        // row, or more scores than steps, makes at() throw.
        for (size_t i = 0; i < stars.size(); ++i) Press(survey->Steps.at(i)->Stars().at(stars[i] - 1), 0.3);
    }

    Diary diary_;
    std::optional<Bookkeeper> books_;
};

TEST_F(OffersJourney, TakesEveryOfferAndIsPaidForEachOnce) {
    const int64_t coins = Arrive();

    ASSERT_TRUE(FindInScene<Features::WelcomeOfferController>()) << "the welcome offer shows itself";
    Press("Buy");
    Press("StoreSheet/Window/Accept", 2);

    Open("SupplyPacks");
    const Ref packs = FindInScene<Features::MultiItemOfferController>();
    ASSERT_TRUE(packs);
    Press(packs->BuyItems.at(0)->BuyButton);
    Press("StoreSheet/Window/Accept", 2);
    Press("Collect");

    AnswerSurvey({5, 5, 4, 5});
    Press("Thanks/Collect", 1);

    Open("SocialBonus");
    Press("Link");
    ASSERT_TRUE(WaitUntil([&] { return bool(CanTap("SignInSheet/Window/Content/Password")); }));
    TypeInto("SignInSheet/Window/Content/Password", "secret");
    Press("SignInSheet/Window/Accept", 8);
    ASSERT_TRUE(books_->IsOpen()) << "after the game has started again on the linked account";

    books_->ExpectStored();
    books_->ExpectPurchasesGranted();
    // Exactly 20,000,000 above the start. An offer paid twice or not at all breaks the equality;
    // 2,000,000 of it is the survey, as in the next test.
    EXPECT_EQ(books_->Coins(), coins + 5'000'000 + 12'000'000 + 2'000'000 + 1'000'000);
    EXPECT_TRUE(Game().User->HasSocialId());
}

TEST_F(OffersJourney, AnswersTheSurveyWithALowScoreAndAComment) {
    const int64_t coins = Arrive();
    Press("Close");  // the welcome offer
    // Low scores lead to the comment field; the survey answered with 5, 5, 4, 5 goes straight to
    // the thanks.
    AnswerSurvey({2, 3, 1, 2});
    Press("Comment/Field");
    Engine::Service<Engine::Input>().Push(Engine::TextTyped{"Faster reels, please"});
    // Frames must pass for the typed text to reach the field before Send is pressed.
    Run(0.3);
    Press("Comment/Send");
    Press("Thanks/Collect", 1);

    books_->ExpectStored();
    EXPECT_EQ(books_->Coins(), coins + 2'000'000);
    // EndsWith, since the comment comes last in the feedback, parted by an empty line from what
    // stands before it.
    EXPECT_THAT(Server.Requests("api/user-feedback/put").at(0).Data["Feedback"].get<std::string>(),
                testing::EndsWith("\n\nFaster reels, please"));
}

}  // namespace
}  // namespace Testing
