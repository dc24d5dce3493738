#include <csignal>
#include <random>
#include <thread>

#include "app/Settings.h"
#include "engine/device/Files.h"
#include "engine/widgets/ProgressBar.h"
#include "features/missions/view/MissionView.h"
#include "journeys/real/RealGameFixture.h"
#include "server/account/UserController.h"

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

int KillsAskedFor(int otherwise) {
    const char* asked = std::getenv("ORBIREEL_KILLS");
    return asked ? std::stoi(asked) : otherwise;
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
    for (int kills = KillsAskedFor(2); kills > 0 && !HasFailure(); --kills) {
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
    enum class Moment { Start, Download, Report, Grant, Purchase, Spin, Count };

    static constexpr char kShop[] = "BuyGems";
    static constexpr char kPack[] = "GemsPage/Pack1/Shaker/Buy";
    static constexpr char kPay[] = "StoreSheet/Window/Accept";

    void SetUp() override {
        RealGameFixture::SetUp();
        for (const char* control : {kShop, kPack, kPay, "Ok", "Close", "FreeMode", "Vivudar", kSpin}) {
            ASSERT_NO_FATAL_FAILURE(Rehearse(control));
        }
        StopEngine();

        worth_ = Server.ReadData("new-user.json").at("Gems");
        for (const Json& price : Server.ReadData("prices.json")) {
            if (price.at("StoreId") == "orbireel.gems.1") gemsInPack_ = price.at("Gem");
        }
        Server.ForgetRequests();
        create_directories(Home());
        fs::copy(DataDir.Path() / App::Settings::kFileName, Home());
        Engine::ReplaceFile(Home() / "preferences.json", R"({"GDPR": 1})");
    }

    void KillAt(Moment moment) {
        // Every purchase is to be a paid one, so the server forgets the count towards the free one.
        if (!account_.empty()) {
            Server.Preset({account_, Kind::Promo, "FreePurchases"}, {{"JsonValue", {{"Items", Json::object()}}}});
        }
        switch (moment) {
            case Moment::Start: LetItStart(); break;
            case Moment::Download: LetItDownload(); break;
            case Moment::Report: BuyUpTo("api/payment"); break;
            case Moment::Grant: BuyUpTo("api/user-main/put"); break;
            case Moment::Purchase: BuyUnhindered(); break;
            default: Spin(); break;
        }
        if (HasFailure()) return;
        EndWith(SIGKILL);
        Server.Start();  // drops the requests that hang, and lets no other end after the inspection
        Server.Heal();
        Inspect();
    }

    /// An undisturbed run grants what is owed and completes the downloads.
    void Recover() {
        LaunchToLobby();
        ASSERT_TRUE(Await([&] { return std::ranges::all_of(Bundles(), IsCachedUnder(Home())); }));
        EndWith(SIGTERM);
        Inspect();
        EXPECT_EQ(Server.AllStored(account_, Kind::Payment).size(), paid_.size());
        for (const fs::path& file : FilesUnder(Home())) {
            EXPECT_FALSE(file.filename().string().starts_with(".draft") || file.extension() == ".tmp") << file;
        }
        fmt::print(
            "{} purchases paid, {} of them left pending by a kill, {} left pending after their grant was "
            "stored; {} partial downloads\n",
            paid_.size(), leftPending_.size(), grantedButPending_.size(), partialDownloads_);
    }

private:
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

    // What is left

    void Inspect() {
        CheckAccount();
        for (const fs::path& file : FilesUnder(Home())) CheckFile(file);
        if (!account_.empty()) CheckPurchases();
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

    /// Every paid purchase is either in the stored gems or in a file whose grant the server does not hold, and the
    /// player's worth is exactly what was paid. A file whose grant is stored is deleted at the next start.
    void CheckPurchases() {
        const int64_t paidBefore = std::ssize(paid_);
        for (const ReceivedRequest& report : Server.Requests("api/payment")) {
            paid_.insert(Json::parse(report.Data.at("Receipts").get<std::string>()).at("TransactionID"));
        }
        std::set<std::string> granted;
        const Json payments = Server.AllStored(account_, Kind::Payment);
        for (const auto& [receipt, payment] : payments.items()) {
            if (payment.value("Granted", false)) granted.insert(payment.at("TransactionId"));
        }
        std::set<std::string> owed;
        for (const fs::path& file : FilesUnder(Home())) {
            if (!IsPurchase(file)) continue;
            const std::string id = Json::parse(ReadFile(file)).at("PendingPurchaseId");
            paid_.insert(id);
            (granted.contains(id) ? grantedButPending_ : leftPending_).insert(id);
            if (!granted.contains(id)) owed.insert(id);
        }

        const int64_t due = worth_ + (std::ssize(paid_) - paidBefore) * gemsInPack_;
        worth_ = Server.Stored(account_).at("Gems").get<int64_t>() + std::ssize(owed) * gemsInPack_;
        EXPECT_EQ(worth_, due) << (worth_ < due ? "a paid purchase is lost" : "a purchase was granted again");
    }

    std::string account_;
    int64_t gemsInPack_ = 0;
    int64_t worth_ = 0;  // the stored gems and those of the purchases still owed, at the last inspection
    std::set<std::string> paid_;
    std::set<std::string> leftPending_;
    std::set<std::string> grantedButPending_;
    int partialDownloads_ = 0;
};

TEST_F(RealGameKilled, StartsAgainOnItsAccountWithSoundFilesAndEveryPurchase) {
    constexpr int kMoments = static_cast<int>(Moment::Count);
    std::vector<int> moments(KillsAskedFor(kMoments));
    for (size_t kill = 0; kill < moments.size(); ++kill) moments[kill] = static_cast<int>(kill % kMoments);
    std::ranges::shuffle(moments, std::random_device());

    for (int kills = 0; const int moment : moments) {
        SCOPED_TRACE(fmt::format("kill {}, at moment {}", ++kills, moment));
        KillAt(static_cast<Moment>(moment));
        if (HasFailure()) return;
    }
    Recover();
}

}  // namespace
}  // namespace Testing
