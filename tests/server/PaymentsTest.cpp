/*
 * Buys packs through the desktop store and checks that a paid purchase is granted exactly once,
 * whatever goes wrong on the way. A purchase passes from the store's sheet to a report to the
 * server, then to the coins in the game, then to the user update that stores them; a `pay_` file
 * keeps it pending until that update is confirmed. The tests interrupt this path at different
 * points by scripting the server or stopping the engine, let the game retry or start again, and
 * finish with `ExpectPacksGranted`. Faults have to be scripted before the step they are to hit.
 */
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "engine/base/Clock.h"
#include "platform/desktop/DesktopStore.h"
#include "server/account/UserController.h"
#include "server/payments/PaymentService.h"
#include "server/payments/PriceHelper.h"
#include "server/payments/PriceText.h"
#include "support/GameFixture.h"
#include "util/files/PlayerFiles.h"

namespace Core {
namespace {

using Engine::Service;
using Platform::DesktopStore;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum AppEvents;

constexpr char kReport[] = "api/payment";
constexpr char kUserUpdate[] = "api/user-main/put";
constexpr char kReportFailed[] = "Can not verify purchase on server";
constexpr int kPackId = 0x101;

UserController& User() {
    return *Game().User;
}

// Looks the price up on every call, so after a restart it gives the newly registered object.
std::shared_ptr<PriceModel> Pack() {
    return PriceHelper::FindById(kPackId);
}

// Each pending purchase has a file of its own, so the number of files is the number of purchases
// not yet settled.
std::vector<std::string> PendingFiles() {
    return FileSystemApi::GetFiles(FileSystemApi::GetMainPath(), "pay_*");
}

bool IsOverlayShown() {
    return Game().SceneController->IsPreloaderShown();
}

class Payments : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        id_ = *User().Id;
        startCoins_ = User().Coins();
        for (const AppEvents outcome : {PaymentSuccess, PaymentCanceled, PaymentError}) {
            // Notes each outcome in the order of its event, so a test can tell both a missing and
            // a repeated one.
            const auto note = [outcomes = &Outcomes, outcome](const std::shared_ptr<PriceModel>&) {
                outcomes->push_back(outcome);
            };
            Events().AddListener(outcome, Unowned(note));
        }
    }

    // The default price is evaluated at each call, not once. The half second lets the sheet open
    // before the tap, and the frames after it let report, grant and update go through.
    void Buy(const std::shared_ptr<PriceModel>& price = Pack(), const std::string& answer = "Accept") {
        PriceHelper::ProcessPayment(price);
        RunFor(0.5);
        Tap("StoreSheet/Window/" + answer);
        Step(5);
    }

    /// Buys while the server refuses the report, which leaves the purchase pending.
    void BuyUnreported() {
        Log.ExpectError(kReportFailed);
        // Without a count the refusal lasts until `Heal`, so retries fail as well.
        Server.On(kReport).Answer(500);
        Buy();
        ASSERT_THAT(PendingFiles(), SizeIs(1));
    }

    /// For the frames that do not wait for the server.
    void StepUntil(const std::function<bool()>& condition) {
        // Sleeps in real time because these frames do not wait for the server, which needs time of
        // its own to answer. The limit of 5000 rounds turns a condition that never comes true into
        // a failure instead of an endless loop.
        for (int i = 0; i < 5000 && !condition(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(condition());
    }

    void KillAndStart() {
        StopEngine();
        // The server is healed only after the engine has stopped, so the ending game cannot settle
        // its purchase with a working server.
        Server.Heal();
        StartEngine();
        RunToLobby();
        Step(5);
    }

    // Divides as floating point, so a partial grant shows: one and a half packs give 1.5, where
    // integer division would hide the half.
    double PacksIn(int64_t coins) const { return double(coins - startCoins_) / double(*Pack()->Coins); }

    /// In the game, on the server, and with nothing left that could be granted again.
    void ExpectPacksGranted(int packs) {
        EXPECT_EQ(PacksIn(User().Coins()), packs);
        EXPECT_EQ(PacksIn(Server.Stored(id_)["Coins"]), packs);
        EXPECT_THAT(PendingFiles(), IsEmpty());
    }

    std::vector<AppEvents> Outcomes;
    std::string id_;
    int64_t startCoins_ = 0;
};

TEST_F(Payments, ReportsAndGrantsAPurchaseWithoutLoggingItsReceipt) {
    PriceHelper::ProcessPayment(Pack());
    EXPECT_TRUE(IsOverlayShown());
    RunFor(0.5);
    Screenshot("store-sheet");
    Buy(PriceHelper::FindById(kPackId + 1));  // ignored: the sheet is still that of the first

    ExpectPacksGranted(1);
    EXPECT_EQ(User().Experience(), Pack()->Experience);
    EXPECT_THAT(Outcomes, ElementsAre(PaymentSuccess));
    EXPECT_FALSE(IsOverlayShown());

    const auto report = Server.Requests(kReport).at(0).Data;
    EXPECT_EQ(report["PriceId"], Pack()->Id);
    EXPECT_EQ(report["Scene"], "Lobby");
    EXPECT_EQ(report["ProductInfo"]["FormattedPrice"], "$1.99");
    EXPECT_EQ(Log.Count("TransactionID"), 0);
}

TEST_F(Payments, GrantsNothingWhenCancelledDeclinedOrUnknownToTheStore) {
    for (const char* reason : {"UserCancelled", "PaymentDeclined", "NoProductsAvailable"}) Log.ExpectError(reason);
    Buy(Pack(), "Decline");
    Service<DesktopStore>().PurchaseFailure = Platform::PurchaseFailureReason::PaymentDeclined;
    Buy();
    // A default price is not known to the store, so no sheet opens. That is why it does not go
    // through `Buy`, which taps one.
    PriceHelper::ProcessPayment(std::make_shared<PriceModel>());

    EXPECT_THAT(Outcomes, ElementsAre(PaymentCanceled, PaymentError, PaymentError));
    ExpectPacksGranted(0);
    EXPECT_THAT(Server.Requests(kReport), IsEmpty());
    EXPECT_FALSE(IsOverlayShown());
}

TEST_F(Payments, TheFifthIsFreeAlsoAfterARestart) {
    for (int i = 0; i < 4; ++i) Buy();
    RestartGame();
    // The free purchase needs no sheet and no report, so four reports stand against five packs,
    // and only the four paid ones bring experience.
    PriceHelper::ProcessPayment(Pack());
    Step(5);

    ExpectPacksGranted(5);
    EXPECT_THAT(Server.Requests(kReport), SizeIs(4));
    EXPECT_EQ(User().Experience(), 4 * Pack()->Experience);
    EXPECT_EQ(PriceHelper::GetFreePurchaseProgress(*Pack()), 0);
}

TEST_F(Payments, APaidPurchaseGrantedLateDoesNotUseUpTheFreeOne) {
    for (int i = 0; i < 3; ++i) Buy();
    BuyUnreported();
    Server.Heal();
    // With the fourth purchase still pending, this is the fourth to be granted, and it earns the
    // free one.
    Buy();
    ASSERT_TRUE(Pack()->FreePurchases.HasFree());
    // Retries come every ten seconds, so one falls within these eleven. The late grant has to
    // count as paid: it brings experience and leaves the free purchase available.
    RunFor(11);

    ExpectPacksGranted(5);
    EXPECT_TRUE(Pack()->FreePurchases.HasFree());
    EXPECT_EQ(User().Experience(), 5 * Pack()->Experience);
}

TEST_F(Payments, GrantsOnceWhenTheAnswerToTheReportIsLost) {
    Log.ExpectError(kReportFailed);
    // The server books these reports, but the game hears nothing and repeats them. One original
    // and two repeats make three reports, while the money is booked only once.
    Server.On(kReport, 2).LoseAnswer();
    Buy();
    RunFor(200);

    ExpectPacksGranted(1);
    EXPECT_THAT(Server.Requests(kReport), SizeIs(3));
    EXPECT_THAT(Outcomes, ElementsAre(PaymentSuccess));
    EXPECT_EQ(Server.Stored(id_)["MoneySpent"], 1.99);
}

TEST_F(Payments, GrantsOnceWhenTheGameEndsBeforeItHearsOfTheReport) {
    Log.ExpectError(kReportFailed);
    Server.On(kReport, 1).LoseAnswer();
    Buy();
    // Confirms that the server had booked the purchase before the game ended, which is the case to
    // be tested.
    ASSERT_EQ(Server.Stored(id_)["MoneySpent"], 1.99);

    KillAndStart();
    ExpectPacksGranted(1);
    EXPECT_EQ(Server.Stored(id_)["MoneySpent"], 1.99);
    // A second restart shows that nothing pending was left behind to be granted again.
    KillAndStart();
    ExpectPacksGranted(1);
}

TEST_F(Payments, GrantsOnceWhenASlowServerAnswersTwoRetries) {
    BuyUnreported();
    Server.Heal();
    Server.On(kReport).HoldAnswer();
    Runtime().SetWaitsForWork(false);
    // The refused first report is already counted, so the two retries bring the total to 2 and
    // then 3. Both are unanswered when the server is released, so two successes arrive for one
    // purchase.
    for (const size_t reports : {2, 3}) {
        Engine::Clock::Skip(10);
        StepUntil([&] { return Server.Requests(kReport).size() == reports; });
    }
    Server.Release();
    Runtime().SetWaitsForWork(true);
    RunFor(200);

    // The one logged failure is that of the refused first report.
    EXPECT_EQ(Log.Count(kReportFailed), 1) << "both retries were to succeed";
    ExpectPacksGranted(1);
    EXPECT_THAT(Outcomes, ElementsAre(PaymentSuccess));
}

TEST_F(Payments, GivesUpAfterThreeMinutesAndGrantsAtTheNextStart) {
    BuyUnreported();
    // At 175 seconds the game is still trying behind the overlay; 30 more pass the limit of 180.
    // One report every ten seconds over that time makes 18.
    RunFor(175);
    EXPECT_TRUE(IsOverlayShown());
    RunFor(30);
    EXPECT_THAT(Outcomes, ElementsAre(PaymentError));
    EXPECT_THAT(Server.Requests(kReport), SizeIs(18));
    EXPECT_FALSE(IsOverlayShown());

    KillAndStart();
    ExpectPacksGranted(1);
    KillAndStart();
    ExpectPacksGranted(1);
}

TEST_F(Payments, APendingPurchaseGrantsItsBuyerTheRegisteredPrice) {
    BuyUnreported();
    auto file = Engine::Json::parse(FileSystemApi::ReadAllText(PendingFiles().at(0)));
    // Gives the file's copy of the price a billion coins. The grant must still be one pack, so its
    // amount has to come from the registered price.
    file["PriceVO"]["Coin"] = 1'000'000'000;
    FileSystemApi::WriteAllText(PendingFiles().at(0), file.dump());
    Server.Heal();

    // Another account on the same device must neither receive the pending purchase nor discard it.
    // It starts with as many coins as the buyer did, so `PacksIn` gives 0 for it too.
    User().ChangeId(Server.NewAccount());
    RunToLobby();
    EXPECT_EQ(PacksIn(User().Coins()), 0);

    User().ChangeId(id_);
    RunToLobby();
    Step(5);
    ExpectPacksGranted(1);
}

TEST_F(Payments, SurvivesACrashBeforeTheServerHasTheGrant) {
    // The server takes the report but no user update, so at the crash the coins exist only in the
    // game and the pending file has to bring them back.
    Server.On(kUserUpdate).Refuse();
    Buy();
    EXPECT_EQ(PacksIn(User().Coins()), 1);

    KillAndStart();
    ExpectPacksGranted(1);
}

TEST_F(Payments, GrantsOnceWhenTheGameStopsAfterTheServerStoredTheGrantButBeforeTheFileWent) {
    Server.On(kUserUpdate).LoseAnswer();
    Buy();
    // These two checks pin down the moment: the server has the coins, but the game has not heard
    // so and keeps the file. The next start must recognise the grant as already stored.
    ASSERT_EQ(PacksIn(Server.Stored(id_)["Coins"]), 1);
    ASSERT_THAT(PendingFiles(), SizeIs(1));

    KillAndStart();
    ExpectPacksGranted(1);
    EXPECT_EQ(Server.Stored(id_)["MoneySpent"], 1.99);
    KillAndStart();
    ExpectPacksGranted(1);
}

TEST_F(Payments, GrantsOnceWhenTheAnswersToItsReportsAreGarbled) {
    Log.ExpectError(kReportFailed);
    Log.AllowError("Deserialize type Core::(anonymous namespace)::PurchaseReportAnswer");
    Server.On(kReport, 1).Garble();
    Buy();
    EXPECT_EQ(PacksIn(User().Coins()), 0) << "an answer that cannot be read grants nothing";
    // Long enough for the next retry, whose answer is readable.
    RunFor(11);
    ExpectPacksGranted(1);

    // Stored with its grant, but its file stays, and the report made again at the next start is answered unreadably.
    Server.On(kUserUpdate).LoseAnswer();
    Buy();
    ASSERT_EQ(PacksIn(Server.Stored(id_)["Coins"]), 2);
    ASSERT_THAT(PendingFiles(), SizeIs(1));
    StopEngine();
    Server.Heal();
    // Scripted after `Heal`, which would clear it, and before the start, which sends the report
    // again.
    Server.On(kReport, 1).Garble();
    StartEngine();
    RunToLobby();
    RunFor(11);
    ExpectPacksGranted(2);
}

TEST_F(Payments, AnAnswerThatSaysNothingOfTheGrantIsTakenAsANewSuccess) {
    Server.On(kReport).Answer(200);  // as an older server does, with nothing said of the grant
    Buy();
    ExpectPacksGranted(1);
    EXPECT_THAT(Outcomes, ElementsAre(PaymentSuccess));
}

TEST_F(Payments, ForgetsThePurchaseWithWhicheverUpdateCarriesTheGrant) {
    // The purchase's own update is refused, so its file stays. The coins reach the server with a
    // later update, and that one has to remove the file as well.
    Server.On(kUserUpdate, 1).Refuse();
    Buy();
    EXPECT_THAT(PendingFiles(), SizeIs(1));

    RestartGame();
    Step(5);
    ExpectPacksGranted(1);
}

TEST_F(Payments, GrantsOnceWhenAReloginOvertakesTheAnswerToTheUpdate) {
    // Sends whatever else has changed first, so the update held back below is the one that carries
    // the grant.
    User().SyncForce();
    Step(5);
    Server.On(kUserUpdate).HoldAnswer();
    Runtime().SetWaitsForWork(false);
    Buy();
    // Waits for the server to store the coins while its answer is held, so the relogin falls
    // exactly between the two.
    StepUntil([&] { return PacksIn(Server.Stored(id_)["Coins"]) == 1; });
    ASSERT_THAT(PendingFiles(), SizeIs(1));

    Game().Relogin();
    Server.Heal();
    Runtime().SetWaitsForWork(true);
    RunToLobby();
    Step(5);
    ExpectPacksGranted(1);
}

TEST_F(Payments, GrantsOnceWhenAReloginOvertakesTheAnswerToTheReport) {
    Server.On(kReport, 1).HoldAnswer();
    Runtime().SetWaitsForWork(false);
    Buy();
    // The booked money shows that the server has handled the report, although the game cannot know
    // it yet. The answer is then released only after the relogin has begun.
    StepUntil([&] { return Server.Stored(id_)["MoneySpent"] == 1.99; });

    Game().Relogin();
    Server.Release();
    Runtime().SetWaitsForWork(true);
    RunToLobby();
    Step(5);
    ExpectPacksGranted(1);
    EXPECT_EQ(Server.Stored(id_)["MoneySpent"], 1.99);
}

TEST_F(Payments, APendingPurchaseIsGrantedWhenItsPriceComesAfterStartUp) {
    BuyUnreported();
    // Keeps the price object, because after the restart the emptied price list no longer contains
    // it.
    const auto price = Pack();
    Server.Heal();
    Server.On("api/login").Rewrite([](auto& answer) { answer["Prices"].clear(); });
    RestartGame();
    ASSERT_EQ(User().Coins(), startCoins_);

    // Registering the price has to be enough to grant the waiting purchase, without another start.
    PriceHelper::RegisterPrices({price});
    Step(5);
    ExpectPacksGranted(1);
}

TEST_F(Payments, TakesADeliveryAgainOnlyWhileItIsPending) {
    BuyUnreported();
    Server.Heal();
    // Read before the first delivery, since the grant removes the file.
    const auto pending = Serializer::Deserialize<ProcessingModel>(FileSystemApi::ReadAllText(PendingFiles().at(0)));
    for (int i = 0; i < 2; ++i) {
        // The first delivery settles the pending purchase. The second has the same id and receipt
        // and must change nothing, so the reports stay at two: the refused one and that of the
        // first delivery.
        Service<DesktopStore>().Deliver({Pack()->StoreId, pending->PendingPurchaseId, pending->Receipt});
        Step(5);
        ExpectPacksGranted(1);
    }
    EXPECT_THAT(Server.Requests(kReport), SizeIs(2));
}

TEST_F(Payments, ReportsAPurchaseWhoseFileCannotBeWritten) {
    Log.ExpectError("Can not save the pending purchase");
    // A directory with something in it occupies the place of the purchase's file, so the file can
    // neither be created there nor simply replace it. The id `blocked` in the delivery leads to
    // this name.
    std::filesystem::create_directories(PlayerFiles::PathOf("pay_blocked") + "/in-the-way");
    PriceHelper::ProcessPayment(Pack());
    Service<DesktopStore>().Deliver({Pack()->StoreId, "blocked", "receipt"});
    Step(5);

    ExpectPacksGranted(1);
}

class StoreStartUp : public Testing::GameFixture {};

TEST_F(StoreStartUp, SellsWhatWasRegisteredWhileItWasStartingAndRegistersNothingTwice) {
    // Set before the game runs, so the store is still starting when the lobby is reached.
    Service<DesktopStore>().StartUpTime = 10;
    RunToLobby();
    const PaymentService& payments = *Game().PaymentService;
    ASSERT_FALSE(payments.IsInitialized());
    const size_t known = payments.UserPrices().size();

    const auto late = Serializer::Deserialize<PriceModel>(
        R"({"Id": "0000000000000000000fff01", "StoreId": "late", "PromoId": "Late", "Price": 3})");
    // The first price is a copy, a different object with a known id, and must not be added again;
    // only the second is new, hence `known + 1`.
    PriceHelper::RegisterPrices({std::make_shared<PriceModel>(*Pack()), late});
    RunFor(11);

    EXPECT_THAT(payments.UserPrices(), SizeIs(known + 1));
    EXPECT_EQ(payments.GetLocalPrice(*late).value().FormattedPrice, "$3.00");
}

TEST_F(StoreStartUp, ThatFailedFailsEveryPurchaseAtOnce) {
    Log.ExpectError("failed to initialize");
    Log.ExpectError("Purchase failed: PurchasingUnavailable");
    Service<DesktopStore>().InitializationFailure = Platform::InitializationFailureReason::AppNotKnown;
    RunToLobby();

    PriceHelper::ProcessPayment(Pack());
    // No frame passes between the purchase and these checks, so the failure has to be handled
    // within the call itself.
    EXPECT_FALSE(IsOverlayShown());
    EXPECT_FALSE(Game().PaymentService->PayProcessor().Processing());
}

TEST(PriceText, DropsTrailingZeros) {
    EXPECT_EQ(PriceText::Dollars(4.99f), "$4.99");
    EXPECT_EQ(PriceText::Dollars(10), "$10");
    EXPECT_EQ(PriceText::Dollars(0.5f), "$0.5");
    // With nothing before the sign but a zero, dropping zeros leaves the sign alone.
    EXPECT_EQ(PriceText::Percent(0), "%");
}

}  // namespace
}  // namespace Core
