#include <csignal>
#include <numeric>
#include <random>
#include <thread>

#include "app/Settings.h"
#include "engine/device/Files.h"
#include "engine/widgets/ProgressBar.h"
#include "features/missions/view/MissionView.h"
#include "journeys/real/RealGameFixture.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotMainData.h"
#include "support/Diary.h"
#include "util/prefs/PlayerPrefsConst.h"
#include "util/prefs/PlayerPrefsManager.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Engine::ReadFile;
using LocalServer::Kind;

constexpr char kSpin[] = "MainButton/Spin";

// There is no seed to print: where a kill lands depends on the scheduler as much as on the draw.
int Between(int least, int most) {
    std::random_device entropy;
    return std::uniform_int_distribution(least, most)(entropy);
}

/// The only wait by the clock: whatever the game is doing by then, it must survive.
void Linger(int mostMilliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(Between(0, mostMilliseconds)));
}

class RealGame : public RealGameFixture {
protected:
    RealGame() { IsFirstVisit = true; }
};

TEST_F(RealGame, TakesANewPlayerToASpinAndKeepsItOnItsOwnServer) {
    const auto route = {"Agree", "Collect", "Go", "Movable/Play", kSpin};
    for (const char* control : route) ASSERT_NO_FATAL_FAILURE(Rehearse(control));

    const auto console = Engine::FindInScene<SlotsEngine::Missions::MissionView>();
    ASSERT_TRUE(WaitUntil([&] { return console->ProgressBar->Value() > 0; }));
    RunFor(0.5);
    Memorize("one spin counted", console->Pointer->Position());
    const double oneSpin = console->ProgressBar->Value();
    const int64_t coinsAfterTheBet = Core::Game().User->Coins();

    Launch();
    for (const char* control : route) ASSERT_TRUE(Click({control}));
    ASSERT_TRUE(AwaitSight("one spin counted"));
    EndWith(SIGTERM);

    const LocalServer::Store accounts(Home() / "server");
    const std::string account = AccountOnDisk();
    EXPECT_EQ(accounts.All(account, Kind::Gift).size(), 1u);
    EXPECT_NEAR(accounts.All(account, Kind::Mission).at("1").at("Progress").get<double>(), oneSpin, 1e-6);
    // More, if the spin has had the time to end and has won.
    EXPECT_GE(accounts.Find({account}).value().at("Coins"), coinsAfterTheBet);
}

TEST_F(RealGame, StartsAgainAfterAKillWhileItsOwnServerMakesTheAccount) {
    ASSERT_NO_FATAL_FAILURE(Rehearse("Agree"));
    for (int kills = NumberFromEnvironment("ORBIREEL_KILLS", 2); kills > 0 && !HasFailure(); --kills) {
        remove_all(Home());
        Launch();
        ASSERT_TRUE(Await([&] { return exists(Home() / "server"); }));
        Linger(kills % 2 == 0 ? 50 : 1000);  // while the database is made; up to the registration and beyond
        EndWith(SIGKILL);
        const std::string account = AccountOnDisk();

        Launch();
        ASSERT_TRUE(AwaitSight("Agree"));
        EndWith(SIGTERM);
        EXPECT_TRUE(account.empty() || account == AccountOnDisk());
        EXPECT_TRUE(LocalServer::Store(Home() / "server").Find({AccountOnDisk()}));
    }
}

/// Kills the game again and again on one data directory, and inspects what it leaves.
class RealGameKilled : public RealGameFixture {
protected:
    enum class Moment { Start, Download, Report, Grant, Purchase, Spin, Offer, CardGame, Shooter, Prize, Count };

    static constexpr char kShop[] = "BuyGems";
    static constexpr char kPack[] = "GemsPage/Pack1/Shaker/Buy";
    static constexpr char kPay[] = "StoreSheet/Window/Accept";
    static constexpr char kRoom[] = "Bonus";
    static constexpr char kSupplies[] = "PacksButton(Clone)/Face";
    static constexpr char kSupplyPack[] = "Small/Buy";
    static constexpr char kPrizeMachine[] = "HourlyRow(Clone)/Action";
    static constexpr char kPrizeSpin[] = "the prize machine's spin button";
    static constexpr char kMoon[] = "3_Moon";
    static constexpr char kMoonSpin[] = "the Moon's spin button";
    static constexpr char kMoonAtRest[] = "the Moon's paytable button";
    static constexpr char kMeteorAtRest[] = "the meteor machine's paytable button";
    static constexpr char kPaytable[] = "Controls/Paytable";
    static constexpr char kPrizeSlot[] = "HourlyBonus_First";
    static constexpr int64_t kPrize = 20'000;  // of each open reel: the only icon on the prize machine's reels
    static constexpr int kPrizeReels = 5;
    static constexpr int kCardGameMult = 3;  // of the stake, on every step of the ladder, of which one is played
    static constexpr char kMeteor[] = "5_Meteor";
    static constexpr char kMeteorSpin[] = "the meteor machine's spin button";
    static constexpr char kFreeModeRow[] = "Row/ScrollBar";
    static constexpr int64_t kShooterRewardsPerStake = 50;  // a hit pays this share of the stake

    void SetUp() override {
        RigPrizes();
        RealGameFixture::SetUp();
        for (const char* control : {kShop, kPack, kPay, "Ok", "Close", "FreeMode", "Vivudar", kSpin}) {
            ASSERT_NO_FATAL_FAILURE(Rehearse(control));
        }
        ASSERT_NO_FATAL_FAILURE(RehearseFromLobby({kSupplies, kSupplyPack, kPay, "Collect"}));
        ASSERT_NO_FATAL_FAILURE(RehearseFromLobby({kRoom, kPrizeMachine}));
        ASSERT_NO_FATAL_FAILURE(Rehearse(kSpin, kPrizeSpin));
        ASSERT_NO_FATAL_FAILURE(RehearseFromLobby({"FreeMode", "Moon"}));
        ASSERT_TRUE(WaitForScene("Slot_" + std::string(kMoon)));
        moonStake_ = SlotsEngine::SlotMainData::Instance()->TotalBet();
        ASSERT_NO_FATAL_FAILURE(RehearseSight(kPaytable, kMoonAtRest));
        ASSERT_NO_FATAL_FAILURE(Rehearse(kSpin, kMoonSpin));
        ASSERT_TRUE(WaitForScene("BG_" + std::string(kMoon)));
        ASSERT_NO_FATAL_FAILURE(RehearseFromLobby({"FreeMode"}));
        ASSERT_NO_FATAL_FAILURE(RehearseDrag(kFreeModeRow, {600, 0}));
        ASSERT_NO_FATAL_FAILURE(Rehearse("Meteor"));
        ASSERT_TRUE(WaitForScene("Slot_" + std::string(kMeteor)));
        meteorStake_ = SlotsEngine::SlotMainData::Instance()->TotalBet();
        ASSERT_NO_FATAL_FAILURE(RehearseSight(kPaytable, kMeteorAtRest));
        ASSERT_NO_FATAL_FAILURE(Rehearse(kSpin, kMeteorSpin));
        ASSERT_TRUE(WaitForScene("BG_" + std::string(kMeteor)));
        StopEngine();

        const Json newUser = Server.ReadData("new-user.json");
        worth_ = {newUser.at("Coins"), newUser.at("Gems")};
        for (const Json& price : Server.ReadData("prices.json")) {
            contents_[price.at("Id")] = {price.value("Coin", int64_t{0}), price.value("Gem", int64_t{0})};
        }
        create_directories(Home());
        fs::copy(DataDir.Path() / App::Settings::kFileName, Home());
        account_ = NewPlayer();
        Server.ForgetRequests();
        Engine::ReplaceFile(Home() / "preferences.json", Json{{"GDPR", 1}, {"UID", account_}}.dump());
    }

    void KillAt(Moment moment) {
        // Every purchase is to be a paid one, so the server forgets the count towards the free one; and every visit
        // finds the prize machine ready and the supply packs on offer.
        if (!account_.empty()) {
            Server.Preset({account_, Kind::Promo, "FreePurchases"}, {{"JsonValue", {{"Items", Json::object()}}}});
            for (const char* offer : {kPrizeSlot, "SupplyPacks"}) {
                Server.Preset({account_, Kind::Promo, offer}, {{"PromoId", offer}, {"JsonValue", Json::object()}});
            }
        }
        switch (moment) {
            case Moment::Start: LetItStart(); break;
            case Moment::Download: LetItDownload(); break;
            case Moment::Report: BuyUpTo("api/payment"); break;
            case Moment::Grant: BuyUpTo("api/user-main/put"); break;
            case Moment::Purchase: BuyUnhindered(); break;
            case Moment::Offer: BuySupplies(); break;
            case Moment::CardGame: PlayCardGame(); break;
            case Moment::Shooter: FlyShooter(); break;
            case Moment::Prize: SpinForPrize(); break;
            default: Spin(); break;
        }
        if (HasFailure()) return;
        EndWith(SIGKILL);
        if (moment == Moment::CardGame || moment == Moment::Shooter) {
            const char* scene = moment == Moment::CardGame ? "res://BG_3_Moon" : "res://BG_5_Meteor";
            (moment == Moment::CardGame ? cardGamesEntered_ : shootersEntered_) +=
                ProgramLog().find(scene) != std::string::npos;
        }
        Server.Start();  // drops the requests that hang, and lets no other end after the inspection
        Server.Heal();
        Inspect(moment);
    }

    /// An undisturbed run grants what is owed and completes the downloads.
    void Recover() {
        LaunchToLobby();
        ASSERT_TRUE(Await([&] { return std::ranges::all_of(Bundles(), IsCachedUnder(Home())); }));
        EndWith(SIGTERM);
        Inspect(Moment::Start);
        EXPECT_EQ(Server.AllStored(account_, Kind::Payment).size(), paid_.size());
        for (const fs::path& file : FilesUnder(Home())) {
            EXPECT_FALSE(file.filename().string().starts_with(".draft") || file.extension() == ".tmp") << file;
        }
        fmt::print(
            "{} purchases paid, {} of them left pending by a kill, {} left pending after their grant was "
            "stored; {} partial downloads; {} prizes stored; {} card games entered, and {} stored with their "
            "stake, in their scene or from their draws at the next visit; {} shooters entered, {} stored\n",
            paid_.size(), leftPending_.size(), grantedButPending_.size(), partialDownloads_, prizes_, cardGamesEntered_,
            cardGames_, shootersEntered_, shooters_);
    }

private:
    /// Coins and gems.
    struct Wallet {
        int64_t Coins = 0;
        int64_t Gems = 0;

        Wallet operator+(const Wallet& other) const { return {Coins + other.Coins, Gems + other.Gems}; }
    };

    /// Prizes that the test can price from outside: the prize machine pays the same on every open reel, and the
    /// Moon's spins all launch its card game, which pays the same on every step, and nothing beside.
    void RigPrizes() {
        Server.EditData(std::string("slots/") + kPrizeSlot + ".json", [](Json& machine) {
            for (Json& reel : machine.at("ReelMap")) std::ranges::fill(reel, 120);
        });
        // A bonus icon in every fourth place, and in the free spins' place, puts one in each reel's window of four,
        // and no line pays.
        Server.EditData(std::string("slots/") + kMoon + ".json", [](Json& machine) {
            for (Json& reel : machine.at("ReelMap")) {
                for (size_t place = 0; place < reel.size(); ++place) {
                    if (place % 4 == 0 || reel[place] == 110) reel[place] = 101;
                }
            }
            for (auto& [icon, pays] : machine.at("Paytable").items()) std::ranges::fill(pays, 0);
            // Every guess is lost, so that the game's one step pays the same whether it is played or, owed on the
            // record, paid from its draws by the rule of a table that the wheel could show as well.
            std::ranges::fill(machine.at("AdditionalConfig").at("Bonus").at("Mult"), kCardGameMult);
            std::ranges::fill(machine.at("AdditionalConfig").at("Bonus").at("EndCondition"), 0);
        });
        // Targets in the same places launch the shooter; no line pays, and no bomb or portal lands.
        Server.EditData(std::string("slots/") + kMeteor + ".json", [](Json& machine) {
            for (Json& reel : machine.at("ReelMap")) {
                for (size_t place = 0; place < reel.size(); ++place) {
                    if (place % 4 == 0 || reel[place] == 111 || reel[place] == 112 || reel[place] == 200) {
                        reel[place] = 101;
                    }
                }
            }
            for (auto& [icon, pays] : machine.at("Paytable").items()) std::ranges::fill(pays, 0);
        });
    }

    /// A player on a mission whose offers are open, who owns the Moon and the meteor machine.
    std::string NewPlayer() {
        return Server.NewAccount({{"CurrentMission", 4}, {"OpenSlots", Json::array({"1_Vivudar", kMoon, kMeteor})}});
    }

    /// Notes how a control looks, without a tap.
    void RehearseSight(const std::string& control, const std::string& sight) {
        ASSERT_TRUE(WaitUntil([&] { return bool(CanTap(control)); })) << CanTap(control).message();
        RunFor(2);
        Engine::Vec2 point;
        ASSERT_TRUE(WidgetQuery(control).Aim(point));
        Memorize(sight, point, true);
    }

    /// A route rehearsed from a lobby of its own, by such a player.
    void RehearseFromLobby(std::initializer_list<const char*> controls) {
        Core::PlayerPrefsManager().SetString(Core::PlayerPrefsConst::UID, NewPlayer());
        RestartGame();
        for (const char* control : controls) ASSERT_NO_FATAL_FAILURE(Rehearse(control));
    }

    static std::vector<fs::path> FilesUnder(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    static std::vector<fs::path> Bundles() {
        std::vector<fs::path> files = FilesUnder(BuiltContentDir() / "cdn");
        std::erase_if(files, [](const fs::path& file) { return file.extension() != ".pack"; });
        return files;
    }

    static std::function<bool(const fs::path&)> IsCachedUnder(const fs::path& folder) {
        return [files = FilesUnder(folder)](const fs::path& bundle) {
            return std::ranges::count(files, bundle.filename(), &fs::path::filename) > 0;
        };
    }

    static bool IsPurchase(const fs::path& file) { return file.filename().string().starts_with("pay_"); }

    std::function<bool()> IsAskedAgain(const std::string& path) const {
        return [this, path, before = Server.Requests(path).size()] { return Server.Requests(path).size() > before; };
    }

    // The moments

    void LaunchToLobby() {
        Launch();
        ASSERT_TRUE(AwaitSight(kShop));
        ASSERT_TRUE(Await([&] { return std::ranges::none_of(fs::directory_iterator(Home()), IsPurchase); }));
    }

    void LetItStart() {
        const auto hasLoggedIn = IsAskedAgain("api/*");
        Launch();
        if (Between(0, 2) > 0) ASSERT_TRUE(Await(hasLoggedIn));
        Linger(500);
    }

    void LetItDownload() {
        // Partial files stay, to be resumed.
        for (const fs::path& file : FilesUnder(Home())) {
            if (file.extension() == ".pack") remove(file);
        }
        if (Between(0, 2) > 0) Server.On("cdn/*").StallAfter(Between(1, 2'000'000));
        const auto hasBegun = IsAskedAgain("cdn/*");
        Launch();
        ASSERT_TRUE(Await(hasBegun));
        Linger(1500);
    }

    /// The game dies waiting for the answer to `path`, which the server may or may not have acted on.
    void BuyUpTo(const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        ASSERT_TRUE(Click({kShop, kPack}));
        Between(0, 1) ? Server.On(path).Hang() : Server.On(path).HoldAnswer();
        const auto isReported = IsAskedAgain("api/payment");
        const auto isWaiting = IsAskedAgain(path);
        ASSERT_TRUE(Click({kPay}));
        ASSERT_TRUE(Await([&] { return isReported() && isWaiting(); }));
        Linger(200);
    }

    void BuyUnhindered() {
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        ASSERT_TRUE(Click({kShop, kPack, kPay}));
        Linger(300);
    }

    void Spin() {
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        // Free spins that an earlier kill broke off would take the spin button's place.
        if (Server.AllStored(account_, Kind::Slot).contains("1_Vivudar")) {
            Server.Preset({account_, Kind::Slot, "1_Vivudar"}, {{"FsData", "{}"}});
        }
        ASSERT_TRUE(Click({"FreeMode", "Vivudar", kSpin}));
        Linger(3000);
    }

    /// A supply pack, whose coins and gems go through the store like any purchase.
    void BuySupplies() {
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        ASSERT_TRUE(Click({kSupplies, kSupplyPack, kPay}));
        Linger(1500);
    }

    void PlayCardGame() {
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        ASSERT_TRUE(Click({"FreeMode", "Moon"}));
        ASSERT_TRUE(ClickWhenSeen(kMoonSpin, kMoonAtRest));
        // Half the kills come between the winning spin and the game's scene, half in the game.
        if (Between(0, 1) > 0) {
            ASSERT_TRUE(Await([&] { return ProgramLog().find("res://BG_3_Moon") != std::string::npos; }));
        }
        Linger(6000);
    }

    /// Nobody steers the ship: it is hit, or not, as the enemies come.
    void FlyShooter() {
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        ASSERT_TRUE(Click({"FreeMode"}));
        ASSERT_TRUE(Drag(kFreeModeRow));
        ASSERT_TRUE(Click({"Meteor"}));
        ASSERT_TRUE(ClickWhenSeen(kMeteorSpin, kMeteorAtRest));
        Linger(40000);  // into the boss and beyond the wallet's periodic synchronisation
    }

    void SpinForPrize() {
        ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
        // The bonus room's button shakes while a prize waits.
        ASSERT_TRUE(ClickWhenSeen(kRoom, kShop));
        ASSERT_TRUE(Click({kPrizeMachine, kPrizeSpin}));
        Linger(8000);  // the prize is paid some three seconds after the press
    }

    // What is left

    void Inspect(Moment moment) {
        CheckAccount();
        for (const fs::path& file : FilesUnder(Home())) CheckFile(file);
        if (!account_.empty()) CheckWorth(moment);
    }

    void CheckAccount() {
        if (account_.empty()) account_ = AccountOnDisk();
        EXPECT_EQ(AccountOnDisk(), account_);
        for (const ReceivedRequest& login : Server.Requests("api/login")) EXPECT_EQ(login.UserId, account_);
    }

    void CheckFile(const fs::path& file) {
        const std::string name = file.filename();
        const std::string bytes = ReadFile(file);
        if (name == ".lock" || name == App::Settings::kFileName || name.starts_with(".draft")) return;

        for (const fs::path& bundle : Bundles()) {
            if (!name.starts_with(bundle.filename().string())) continue;
            const bool isPartial = file.extension() == ".tmp";
            partialDownloads_ += isPartial;
            EXPECT_TRUE(isPartial ? ReadFile(bundle).starts_with(bytes) : ReadFile(bundle) == bytes) << file;
            return;
        }
        EXPECT_TRUE(Json::accept(bytes)) << file << " holds " << bytes;
    }

    /// Every paid purchase is either in the stored wallet or in a file whose grant the server does not hold, and the
    /// player's worth is exactly what was paid and won. A file whose grant is stored is deleted at the next start.
    void CheckWorth(Moment moment) {
        Wallet due = worth_;
        for (const ReceivedRequest& report : Server.Requests("api/payment")) {
            const std::string id = Json::parse(report.Data.at("Receipts").get<std::string>()).at("TransactionID");
            if (paid_.insert(id).second) due = due + contents_.at(report.Data.at("PriceId"));
        }
        std::set<std::string> granted;
        const Json payments = Server.AllStored(account_, Kind::Payment);
        for (const auto& [receipt, payment] : payments.items()) {
            if (payment.value("Granted", false)) granted.insert(payment.at("TransactionId"));
        }
        Wallet owed;
        for (const fs::path& file : FilesUnder(Home())) {
            if (!IsPurchase(file)) continue;
            const Json pending = Json::parse(ReadFile(file));
            const std::string id = pending.at("PendingPurchaseId");
            if (paid_.insert(id).second) due = due + contents_.at(pending.at("PriceVO").at("Id"));
            (granted.contains(id) ? grantedButPending_ : leftPending_).insert(id);
            if (!granted.contains(id)) owed = owed + contents_.at(pending.at("PriceVO").at("Id"));
        }

        // A won bonus game is on the machine's record until it is paid, and the next visit pays it.
        owed.Coins += OwedBonusGame(kMoon, kCardGameMult) + OwedBonusGame(kMeteor, 1);

        const Json stored = Server.Stored(account_);
        worth_ = Wallet{stored.at("Coins"), stored.at("Gems")} + owed;
        EXPECT_EQ(worth_.Gems, due.Gems) << (worth_.Gems < due.Gems ? "a paid purchase is lost" : "gems came twice");
        const int64_t won = worth_.Coins - due.Coins;
        switch (moment) {
            case Moment::Spin: break;  // the reels' own
            case Moment::CardGame: CheckCardGame(won); break;
            case Moment::Shooter: CheckShooter(won); break;
            case Moment::Prize: CheckPrize(won); break;
            default:
                EXPECT_EQ(won, 0) << (won < 0 ? "paid coins are lost" : "coins came twice, or from nowhere");
                break;
        }
    }

    /// What an owed bonus game on the machine's record pays, which is `mult` stakes here: the rigged card game pays
    /// that on its one step, and the shooter unplayed its opening win.
    int64_t OwedBonusGame(const std::string& slotId, int mult) const {
        const Json record = Server.Stored(account_, Kind::Slot, slotId);
        const Json bonus = Json::parse(record.is_null() ? "{}" : record.value("BgData", "{}"), nullptr, false);
        if (!bonus.is_object() || !bonus.value("IsOwed", false)) return 0;
        return mult * bonus.value("CurrentBet", int64_t{0});
    }

    /// The stake and the card game's win are stored together or not at all: a spin that the server has not heard of
    /// was never played.
    void CheckCardGame(int64_t won) {
        const int64_t prize = kCardGameMult * moonStake_;
        EXPECT_TRUE(won == 0 || won == prize - moonStake_)
            << won << " coins: the card game's " << prize << " for a stake of " << moonStake_ << " is "
            << (won < 0 ? "lost" : "paid twice");
        cardGames_ += won > 0;
    }

    /// The shooter's win starts at the stake and grows by whole hits. It is stored with the stake, or neither is.
    void CheckShooter(int64_t won) {
        const int64_t hit = meteorStake_ / kShooterRewardsPerStake;
        EXPECT_TRUE(won >= 0 && (hit == 0 || won % hit == 0))
            << won << " coins: the shooter's win for a stake of " << meteorStake_ << " is "
            << (won < 0 ? "lost" : "not whole hits");
        shooters_ += won > 0;
    }

    /// Once the machine's play is spent on the server, its prize is in the stored coins, and never otherwise: an
    /// unspent play would pay again.
    void CheckPrize(int64_t won) {
        const Json record = Server.Stored(account_, Kind::Promo, kPrizeSlot);
        const int64_t cooldown =
            record.is_null() ? 0 : record.value("JsonValue", Json::object()).value("CooldownTime", 0);
        const bool isSpent = cooldown > std::chrono::duration_cast<std::chrono::seconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count();
        EXPECT_TRUE(won >= 0 && won <= kPrizeReels * kPrize && won % kPrize == 0) << won << " coins for one prize";
        EXPECT_EQ(won > 0, isSpent) << (isSpent ? "the prize is lost" : "the prize can be won again");
        prizes_ += won > 0;
    }

    std::string account_;
    std::map<std::string, Wallet> contents_;  // of each price, by its id
    int64_t moonStake_ = 0;
    int64_t meteorStake_ = 0;
    Wallet worth_;  // the stored wallet and the purchases still owed, at the last inspection
    std::set<std::string> paid_;
    std::set<std::string> leftPending_;
    std::set<std::string> grantedButPending_;
    int partialDownloads_ = 0;
    int prizes_ = 0;
    int cardGames_ = 0;
    int shooters_ = 0;  // whose win was stored
    int cardGamesEntered_ = 0;
    int shootersEntered_ = 0;
};

TEST_F(RealGameKilled, StartsAgainOnItsAccountWithSoundFilesAndEveryPurchase) {
    // Each kind of moment as often as the others, in a random order; fewer kills than kinds take kinds at random.
    constexpr int kMoments = static_cast<int>(Moment::Count);
    std::vector<int> kinds(kMoments);
    std::iota(kinds.begin(), kinds.end(), 0);
    std::vector<int> moments;
    for (const int kills = NumberFromEnvironment("ORBIREEL_KILLS", 6); std::ssize(moments) < kills;) {
        std::ranges::shuffle(kinds, std::random_device());
        moments.insert(moments.end(), kinds.begin(),
                       kinds.begin() + std::min<std::ptrdiff_t>(kMoments, kills - std::ssize(moments)));
    }

    // A failed run's moments, as the digits of their kinds in turn ("89": the shooter, then the prize), play it again.
    if (const char* asked = std::getenv("ORBIREEL_KILL_MOMENTS")) {
        moments.clear();
        for (const char kind : std::string_view(asked)) {
            if (kind >= '0' && kind < '0' + kMoments) moments.push_back(kind - '0');
        }
    }
    for (int kills = 0; const int moment : moments) {
        SCOPED_TRACE(fmt::format("kill {}, at moment {}", ++kills, moment));
        KillAt(static_cast<Moment>(moment));
        if (HasFailure()) return;
    }
    Recover();
}

}  // namespace
}  // namespace Testing
