#include "support/Bookkeeper.h"

#include <algorithm>
#include <span>

#include "core/events/AppEvents.h"
#include "core/scenes/GameScenes.h"
#include "core/scenes/SceneController.h"
#include "engine/text/Text.h"
#include "features/framework/FeaturesCollection.h"
#include "features/missions/MissionsManager.h"
#include "features/offers/BaseOfferManager.h"
#include "platform/IRewardedAds.h"
#include "platform/Services.h"
#include "server/account/GiftModel.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"
#include "server/payments/PriceModel.h"
#include "server/requests/ServerConnector.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/engine/spin/SeedGenerator.h"
#include "slots/view/bonus/meteor/LevelController.h"
#include "slots/view/hud/SlotUIController.h"
#include "support/Appraiser.h"
#include "util/files/FileSystemApi.h"
#include "util/files/PlayerFiles.h"

namespace Testing {
namespace {

using Core::AppEvents;
using Core::Events;
using Core::Game;
using Json = TestServer::Json;
using Kind = TestServer::Kind;

constexpr int64_t kCoinsPerBetUnit = 1000;
constexpr int64_t kUnlockGems = 3000;
constexpr int kPurchasesBeforeFree = 4;
constexpr int kLargestMultiplier = 6;
constexpr char kSlotWithMultiplier[] = "1_Vivudar";
constexpr char kMissionSuffix[] = "_Mission";
constexpr char kPaymentPath[] = "api/payment";
constexpr char kUserUpdatePath[] = "api/user-main/put";
constexpr int kPricedInDollars = 2;
// The survey pays only a player who has never answered it, and the social bonus only one who links anew.
constexpr char kSurvey[] = "Survey";
constexpr char kSocialBonus[] = "SocialBonus";
constexpr int64_t kShooterRewardsPerBet = 50;
constexpr int kUnlimited = -1;  // free spins, until an icon ends them
constexpr char kHourlyPrefix[] = "HourlyBonus_";
constexpr char kAdsPrefix[] = "Ads";
constexpr int kPrizeRow = 1;

/// A prize's amount as the server writes it: "5", "20K", "1M".
int64_t PrizeAmount(const std::string& text) {
    size_t digits = 0;
    const int64_t number = std::stoll(text, &digits);
    const std::string unit = text.substr(digits);
    return number * (unit == "K" ? 1000 : unit == "M" ? 1'000'000 : 1);
}

int Now() {
    return Features::FeaturesCollection::CurrentTimestamp();
}

std::string FreePurchaseKey(const Json& price) {
    return fmt::format("{}_{}", price.at("PromoId").get<std::string>(), price.at("Price").get<double>());
}

/// From the label at a series' end, which reads "x3".
int ShownMultiplier() {
    return std::stoi(SlotFixture::Hud().FSMult->FindInChildren<Engine::Text>()->Content().substr(1));
}

}  // namespace

Bookkeeper::Bookkeeper(const TestServer& server, Diary& diary) : server_(server), diary_(diary) {
    for (const Json& gift : server.ReadData("gifts.json")) gifts_[gift.at("Id")] = gift;
    for (const Json& price : server.ReadData("prices.json")) prices_[price.at("Id")] = price;
    for (const Json& offer : server.ReadData("offers.json")) {
        const Json config = offer.value("Config", Json::object());
        const Json unlock = config.value("Unlock", Json::object());
        if (config.contains("CollectReward") && unlock.value("PriceType", 0) != kPricedInDollars) {
            offerRewards_[offer.at("PromoId")] = config.at("CollectReward");
        }
    }
    for (const Json& planet : server.ReadData("planets.json")) {
        const std::string slotId = planet.at("Slot");
        machines_[slotId] = server.ReadData("slots/" + slotId + ".json");
        for (const Json& mission : server.ReadData("missions/" + planet.at("Id").get<std::string>() + ".json")) {
            missions_[mission.at("Number")] = mission;
        }
    }
    for (const Json& offer : server.ReadData("offers.json")) {
        const std::string promoId = offer.at("PromoId");
        offers_[promoId] = offer;
        if (promoId.starts_with(kHourlyPrefix)) prizeMachines_[promoId] = server.ReadData("slots/" + promoId + ".json");
    }
    defaultCooldown_ = server.ReadData("settings.json").at("Offers").at("DefaultCooldown");
}

void Bookkeeper::Follow() {
    if (!Core::GameCore::Active() || !Game().User) {
        if (user_) EndLogin();
        user_ = nullptr;
        return;
    }
    if (user_ != Game().User.get()) {
        if (user_) EndLogin();
        OpenBooks();
    }
    connector_ = Core::ServerConnector::Instance();

    FollowSlot();
    FollowBonusGame();
    FollowMissions();
    FollowGifts();
    FollowUnlocks();
    FollowOffers();
    FollowBonuses();
    Compare();
    FollowOwedBonusGames();
}

void Bookkeeper::OpenBooks() {
    // A run that has ended has taken the login's last updates and its video with it.
    if (!connector_) {
        endedLogin_.reset();
        adWatcher_.reset();
    }
    user_ = Game().User.get();
    userId_ = user_->Id.value();
    const Json stored = server_.Stored(userId_);
    coins_ = stored.at("Coins");
    gems_ = stored.at("Gems");
    firstRequestOfLogin_ = server_.Requests().size();
    openedWith_ = {{"Coins", coins_}, {"Gems", gems_}};
    mission_ = stored.at("CurrentMission");
    openSlots_ = stored.at("OpenSlots").size();
    shownWin_ = 0;
    visit_ = {};
    moneySpent_ = stored.value("MoneySpent", 0.0);
    ReadStoredSeries();
    ReadOwedBonusGames();

    bonuses_.clear();
    FollowAds();

    waitingGifts_.clear();
    for (const auto& [id, gift] : gifts_) {
        if (server_.Stored(userId_, Kind::Gift, id).is_null()) waitingGifts_.insert(id);
    }

    waitingOffers_.clear();
    for (const auto& [promoId, reward] : offerRewards_) {
        const Json record = server_.Stored(userId_, Kind::Promo, promoId);
        if (!record.is_null() && record.at("JsonValue").value("Collected", 0) == 1) continue;
        if (promoId == kSurvey && stored.value("Feedback", false)) continue;
        const Json socialId = stored.value("SocialId", Json());
        if (promoId == kSocialBonus && socialId.is_string() && !socialId.get<std::string>().empty()) continue;
        waitingOffers_.insert(promoId);
    }

    const Json counts = server_.Stored(userId_, Kind::Promo, "FreePurchases");
    purchasesToFree_.clear();
    if (!counts.is_null()) counts.at("JsonValue").at("Items").get_to(purchasesToFree_);
    earlierReports_ = server_.Requests(kPaymentPath).size();
    grantsOfLogin_.clear();
    storedGrants_.clear();
    const Json payments = server_.AllStored(userId_, Kind::Payment);
    for (const auto& [receipt, payment] : payments.items()) {
        if (payment.value("Granted", false)) storedGrants_.insert(receipt);
    }

    Events().AddListener(AppEvents::GameTeardown, Bind(this, &Bookkeeper::PayShownWin));
    Events().AddListener(AppEvents::SlotUnload, Bind(this, &Bookkeeper::UnloadSlot));
    Events().AddListener(AppEvents::FreespinsStarted, Bind(this, &Bookkeeper::PayShownWin));
    Events().AddListener(AppEvents::FreespinsFinished, Bind(this, &Bookkeeper::EndSeries));
    Events().AddListener(AppEvents::PaymentStart, Bind(this, &Bookkeeper::BeginPurchase));
    Events().AddListener(AppEvents::PaymentSuccess, Bind(this, &Bookkeeper::GrantPurchase));
    diary_.Count("login", fmt::format("{} coins, {} gems, mission {}", coins_, gems_, mission_));
    if (endedLogin_) endedLogin_->IsBooksOpenAgain = true;
    ExpectEndedLoginSent();
}

// A login has ended. If the next one begins within the run, by a relogin or an account change, what it had not sent
// stays unsent, but a shooter that was being played has credited what it had not as its scene went, with the whole
// wallet, and a video that plays on pays this account with the whole wallet when it is watched to its end: the last
// wallet that the login sends must then hold the books' coins and gems, exactly.
void Bookkeeper::EndLogin() {
    const bool isVideoOn = adWatcher_ == userId_;
    if (!isShooterSeen_ && !isVideoOn) return;
    const bool isShooterSeen = std::exchange(isShooterSeen_, false);
    const int64_t uncredited = isShooterSeen ? shooter_.Win - shooter_.Credited : 0;
    if (isShooterSeen) EndShooter();
    endedLogin_ = {.UserId = userId_,
                   .Coins = coins_ + uncredited,
                   .Gems = gems_,
                   .FirstRequest = firstRequestOfLogin_,
                   .OpenedWith = openedWith_,
                   .IsWalletForced = isShooterSeen,
                   .IsVideoPlaying = isVideoOn};
    diary_.Count("login ended with its wallet to send", isVideoOn ? "a video plays" : "a shooter was played");
}

// Once the next login has begun, which waits for what the one before still sends, and once the video has ended.
void Bookkeeper::ExpectEndedLoginSent() {
    if (!endedLogin_ || !endedLogin_->IsBooksOpenAgain || endedLogin_->IsVideoPlaying) return;
    const EndedLogin ended = *std::exchange(endedLogin_, std::nullopt);
    if (!ended.IsWalletForced) return;  // what it had not sent stays unsent
    Json last = ended.OpenedWith;
    const std::vector<ReceivedRequest> requests = server_.Requests();
    for (const ReceivedRequest& update : std::span(requests).subspan(ended.FirstRequest)) {
        if (update.Path != kUserUpdatePath || update.UserId != ended.UserId || !update.Data.is_object()) continue;
        for (const char* member : {"Coins", "Gems"}) {
            if (update.Data.contains(member)) last[member] = update.Data.at(member);
        }
    }
    EXPECT_EQ(last.at("Coins"), ended.Coins) << "the last wallet that the ended login sent";
    EXPECT_EQ(last.at("Gems"), ended.Gems) << "the last wallet that the ended login sent";
}

void Bookkeeper::ReadStoredSeries() {
    series_.clear();
    const Json bets = server_.ReadData("bets.json");
    const Json records = server_.AllStored(userId_, Kind::Slot);
    for (const auto& [record, data] : records.items()) {
        const Json stored = Json::parse(data.value("FsData", "{}"), nullptr, false);
        if (!stored.is_object()) continue;

        const std::string slotId = record.substr(0, record.find(kMissionSuffix));
        if (!machines_.contains(slotId)) continue;  // a prize machine, whose spins are free
        const int64_t lineBet =
            bets.at(slotId).at("Bets").at(stored.value("BetId", 0)).get<int64_t>() * kCoinsPerBetUnit;
        series_[record] = {.SpinsLeft = stored.value("Freespins", 0),
                           .Bet = lineBet * std::ssize(machines_.at(slotId).at("PaylineMap")),
                           .Win = stored.value("CurrentWin", int64_t{0})};
    }
}

void Bookkeeper::Book(const std::string& what, int64_t coins, int64_t gems) {
    coins_ += coins;
    gems_ += gems;
    diary_.Count(what, fmt::format("{:+} coins, {:+} gems", coins, gems));
}

void Bookkeeper::Compare() {
    // A shown win may be paid in any frame before it falls due.
    if (user_->Coins() == coins_ + shownWin_) PayShownWin();
    EXPECT_EQ(user_->Coins(), coins_) << "with " << shownWin_ << " shown and unpaid";
    EXPECT_EQ(user_->Gems(), gems_);
    EXPECT_GE(std::min(coins_, gems_), 0);
}

void Bookkeeper::ExpectStored() const {
    const Json stored = server_.Stored(userId_);
    EXPECT_EQ(stored.at("Coins"), coins_);
    EXPECT_EQ(stored.at("Gems"), gems_);
}

// The slots

// A scene is loaded at the end of a frame, so these subscriptions come before the slot's first step.
void Bookkeeper::FollowSlot() {
    if (!Core::SceneController::IsOnSlotScene() || !SlotsEngine::SlotMain::Active()) return;
    SlotsEngine::SlotStateMachine& machine = *SlotFixture::Slot().StateMachine;
    if (visit_.StateMachine == &machine) return FollowSpin();

    EXPECT_FALSE(visit_.HasWonBonus) << "a won bonus game was never played";
    const std::string& slotId = SlotFixture::Data().SlotModel->SlotId;
    if (prizeMachines_.contains(slotId)) return FollowPrizeMachine(machine, slotId);
    const bool isMission = Game().MissionsManager->IsMission();
    visit_ = {.StateMachine = &machine,
              .SlotId = slotId,
              .Record = isMission ? slotId + kMissionSuffix : slotId,
              .IsBetFree = isMission && missions_.at(mission_).at("Type").get<std::string>().starts_with("FreeMaxBet"),
              .LocksWinLines = LocksWinLines(machines_.at(slotId))};
    if (const auto owed = owedBonusGames_.extract(visit_.Record)) Book("owed bonus paid", owed.mapped().Win);

    const auto on = [&](SlotStates state, auto action) { machine.Subscribe(state, Bind(this, action)); };
    on(SlotStates::STARTING, [this, &machine] {
        if (machine.TriggeredWith() == SlotsEngine::SlotStateTrigger::DO_START_SPIN) BeginSpin();
    });
    on(SlotStates::PRE_WIN_ANIMATION, &Bookkeeper::Land);
    on(SlotStates::ALL_LINES_ANIMATION, [this] {
        ShowWin(visit_.LineWin - visit_.ShownLineWin);
        if (visit_.LocksWinLines) visit_.ShownLineWin = visit_.LineWin;
    });
    on(SlotStates::LINES_REPRESENT_ANIMATION, &Bookkeeper::EndLastStep);
    on(SlotStates::FINAL_STEP, &Bookkeeper::EndSpin);
    on(SlotStates::IDLE, &Bookkeeper::PayShownWin);
    on(SlotStates::HOLD, &Bookkeeper::PayShownWin);
}

void Bookkeeper::BeginSpin() {
    PayShownWin();
    EXPECT_FALSE(visit_.HasWonBonus) << "a spin has begun in place of the bonus game";
    visit_.IsBonusOnRecord = false;
    ++spins_;
    visit_.Bet = SlotFixture::ShownBet();
    visit_.MeterPoints = SlotFixture::Data().FreespinModel().CollectProgress();

    Series& series = series_[visit_.Record];
    visit_.IsFreespin = series.SpinsLeft > 0 || series.SpinsLeft == kUnlimited;
    if (visit_.IsFreespin) {
        EXPECT_EQ(visit_.Bet, series.Bet) << "free spins are played at the bet that won them";
        if (series.SpinsLeft == kUnlimited) return diary_.Count("free spin", "unlimited");
        return diary_.Count("free spin", fmt::format("{} left", --series.SpinsLeft));
    }

    EXPECT_EQ(series.Win, 0) << "a series has not been paid";
    if (visit_.IsBetFree) return diary_.Count("spin on a mission's free bet");
    ++paidSpins_;
    Book("paid spin", -visit_.Bet);
}

void Bookkeeper::Land() {
    if (SlotFixture::Data().SpinResult.CurrentStep > 0) diary_.Count("respin or cascade");
    // As the spin was computed: the slot replaces it once a full meter awards its spins, and clears it once stored.
    visit_.FreespinsWon = SlotFixture::Data().SpinResult.GameState.Freespins;
    const ReelMatrix window = SlotFixture::IconsOnReels();
    const Appraiser appraiser(machines_.at(visit_.SlotId), visit_.Bet);
    visit_.LineWin = appraiser.PriceLines(window);
    if (SlotFixture::Data().SpinResult.CurrentStep == 0) visit_.ShownLineWin = 0;
    ShowWin(appraiser.PriceScatters(window));
    if (EndsUnlimitedSeries(window) && std::exchange(series_[visit_.Record].SpinsLeft, 0) == kUnlimited) {
        diary_.Count("unlimited series ended");
    }
}

bool Bookkeeper::EndsUnlimitedSeries(const ReelMatrix& window) const {
    const Json& config = machines_.at(visit_.SlotId).at("AdditionalConfig");
    const Json& mechanics = config.value("SpecialMechanics", Json::array());
    if (std::ranges::find(mechanics, "DisableUnlimFS") == mechanics.end()) return false;
    const Json ends = config.at("SpecialIcons").at("FreespinIcons").value("DisableIcons", Json::array());
    return std::ranges::any_of(ends, [&](const Json& icon) { return window.CountIcons(icon.get<int>()) > 0; });
}

void Bookkeeper::ShowWin(int64_t win) {
    if (win == 0) return;
    (visit_.IsFreespin ? series_[visit_.Record].Win : shownWin_) += win;
    diary_.Note(fmt::format("{} shown as won", win));
}

void Bookkeeper::EndLastStep() {
    // The wallet would show a wrong sum only at the series' end, far from its cause.
    if (visit_.IsFreespin) EXPECT_EQ(SlotFixture::Data().Win(), series_[visit_.Record].Win);
}

void Bookkeeper::EndSpin() {
    visit_.HasWonBonus = SlotFixture::Data().SpinResult.EndsInBonus();
    EXPECT_TRUE(!visit_.HasWonBonus || visit_.IsBonusOnRecord) << "a bonus game was won after the spin was computed";
    // A full meter awards its spins after the last step has been shown, and gives up its points in the spin's final
    // step. In a series they add to the spins left; outside one they take the place of those that the spin won.
    const int points = SlotFixture::Data().FreespinModel().CollectProgress();
    if (points >= SlotsEngine::kCollectMeterPoints || points < visit_.MeterPoints) {
        const int award = machines_.at(visit_.SlotId).at("FreespinCount").at(0);
        diary_.Count(visit_.IsFreespin ? "meter full in a series" : "meter full");
        visit_.FreespinsWon = visit_.IsFreespin ? SlotsEngine::AddFreespins(visit_.FreespinsWon, award) : award;
    }
    if (visit_.FreespinsWon == 0) return;

    Series& series = series_[visit_.Record];
    diary_.Count("free spins won", std::to_string(visit_.FreespinsWon));
    const int won = std::exchange(visit_.FreespinsWon, 0);
    series.SpinsLeft = won == kUnlimited || series.SpinsLeft == kUnlimited ? kUnlimited : series.SpinsLeft + won;
    series.Bet = visit_.Bet;
}

void Bookkeeper::PayShownWin() {
    if (shownWin_ != 0) Book("win paid", std::exchange(shownWin_, 0));
}

// The multiplier is shown only after the event.
void Bookkeeper::EndSeries() {
    Core::Timers().DoInMainThread(Bind(this, &Bookkeeper::PaySeries));
}

void Bookkeeper::PaySeries() {
    const Series series = std::exchange(series_[visit_.Record], {});
    EXPECT_EQ(series.SpinsLeft, 0) << "a series has ended early";

    const int multiplier = visit_.SlotId == kSlotWithMultiplier ? ShownMultiplier() : 1;
    EXPECT_EQ(multiplier, std::clamp(multiplier, 1, kLargestMultiplier));
    Book("series paid", series.Win * multiplier);
}

/// Locked win lines stay for the next step, whose lines include them: only the last step's lines are won.
bool Bookkeeper::LocksWinLines(const Json& machine) {
    const Json mechanics = machine.value("AdditionalConfig", Json::object()).value("SpecialMechanics", Json::array());
    return std::ranges::find(mechanics, "LockWinLines") != mechanics.end();
}

// The game credits the whole of a bonus game in its scene's first frame, which is the next one.
void Bookkeeper::FollowBonusGame() {
    FollowShooter();
    if (!Core::SceneController::CurrentSceneName().starts_with(Core::GameScenes::BonusGamePrefix)) return;
    if (shooter_.Level) visit_.HasWonBonus = visit_.IsBonusOnRecord = false;
    if (!std::exchange(visit_.HasWonBonus, false)) return;
    visit_.IsBonusOnRecord = false;
    Core::Timers().DoInMainThread(Bind(this, [this, win = visit_.BonusWin] { Book("bonus paid", win); }));
}

/// Reads ahead in the random stream from which the game is about to draw. The wheel adds up its cycles; the cards draw
/// their opening card first, and pay the step of the ladder that their won guesses reach, the top ending the game. The
/// shooter is flown, not drawn: unplayed, it pays its opening win of one total bet.
int64_t Bookkeeper::DrawBonusGame(const std::string& slotId, int64_t totalBet) const {
    SlotsEngine::SeedGenerator streams(std::string(SlotsEngine::kBonusGameStreams),
                                       Core::RandomGeneratorsTypes::Xorshift32);
    streams.InitSeed(totalBet, false);
    streams.Save();  // a new stream's seed, for the game to find

    const Json& config = machines_.at(slotId).at("AdditionalConfig");
    if (!config.contains("Bonus")) return totalBet;
    const Json& table = config.at("Bonus");
    const Json& mult = table.at("Mult");
    const int drawable = static_cast<int>(table.at("EndCondition").size()) - 1;
    const bool isWheel = [&] {
        for (int entry = 0; entry < drawable; ++entry) {
            bool hasPair = false;
            for (size_t sector = 0; sector < mult.size(); sector += 2) hasPair |= mult.at(sector) == mult.at(entry);
            if (!hasPair) return false;
        }
        return true;
    }();

    if (!isWheel) streams.Range(0, 1);  // the opening card
    for (int bets = 0, cycles = 1;; ++cycles) {
        const int entry = streams.Range(0, drawable);
        const bool isLost = table.at("EndCondition").at(entry) != 1;
        if (isWheel) {
            bets += mult.at(entry).get<int>();
            if (isLost) return bets * totalBet;
        } else if (isLost || cycles == std::ssize(mult)) {
            return mult.at(cycles - 1).get<int>() * totalBet;
        }
    }
}

// The outcome of a spin is fixed as it is computed, before its reels start, and a won bonus game is on the record from
// then on. What it pays is read now, before the game draws for it: in its scene, as a relogin ends the slot, or at the
// next visit.
void Bookkeeper::FollowSpin() {
    if (visit_.IsBonusOnRecord || !machines_.contains(visit_.SlotId)) return;
    if (!SlotFixture::Data().SpinResult.GameState.HasBonus) return;
    visit_.IsBonusOnRecord = true;
    visit_.BonusWin = DrawBonusGame(visit_.SlotId, visit_.Bet);
}

// The slot's data goes. A won game whose scene has not opened stays owed on the record, for the next visit of this
// login or, after a relogin, of the next, which reads it from the server. A free spin goes on as the player leaves,
// and may be computed in the very frame in which the scene goes.
void Bookkeeper::UnloadSlot() {
    PayShownWin();
    if (!user_ || !Core::GameCore::Active()) return;
    if (visit_.StateMachine && SlotsEngine::SlotMainData::Instance()) FollowSpin();
    if (visit_.IsBonusOnRecord && !Game().IsRelogin()) {
        owedBonusGames_[visit_.Record] = {.Bet = visit_.Bet, .Win = visit_.BonusWin};
    }
    visit_.HasWonBonus = visit_.IsBonusOnRecord = false;
    Compare();
}

/// From the records that the server holds as the books open: a won game that a run ended before it was paid, which
/// the machine's next visit pays.
void Bookkeeper::ReadOwedBonusGames() {
    owedBonusGames_.clear();
    const Json records = server_.AllStored(userId_, Kind::Slot);
    for (const auto& [record, data] : records.items()) {
        const Json stored = Json::parse(data.value("BgData", "{}"), nullptr, false);
        if (!stored.is_object() || !stored.value("IsOwed", false)) continue;
        if (!machines_.contains(record.substr(0, record.find(kMissionSuffix)))) continue;
        owedBonusGames_[record] = {.Bet = stored.value("CurrentBet", int64_t{0})};
    }
    FollowOwedBonusGames();
}

// Other games at the same total bet draw from the same stream, so what an owed one pays is read again whenever the
// streams have been saved, up to the visit that pays it.
void Bookkeeper::FollowOwedBonusGames() {
    if (owedBonusGames_.empty()) return;
    const std::string streams = BonusGameStreamsOnDisk();
    for (auto& [record, game] : owedBonusGames_) {
        if (game.DrawnFrom == streams) continue;
        game.Win = DrawBonusGame(record.substr(0, record.find(kMissionSuffix)), game.Bet);
        game.DrawnFrom = streams;
    }
}

/// The bonus games' streams as the game will read them next: their file, or its backup if it cannot be read.
std::string Bookkeeper::BonusGameStreamsOnDisk() {
    Core::PlayerFiles::Detail::WaitForWritesBehind();
    const std::string path = Core::PlayerFiles::PathOf(std::string(SlotsEngine::SlotFileNames::SeedData) +
                                                       std::string(SlotsEngine::kBonusGameStreams));
    const auto read = [](const std::string& file) {
        return Core::FileSystemApi::FileExists(file) ? Core::FileSystemApi::ReadAllBytes(file) : std::string();
    };
    std::string streams = read(path);
    if (!Json::accept(streams)) streams += '|' + read(path + Core::PlayerFilesConst::Backup);
    return streams;
}

// The shooter pays as it is played: what it credits at a pause, at its end or when its scene goes is booked as it
// comes, and must add up to one total bet and a whole number of rewards, a fiftieth of the bet each, once.
void Bookkeeper::FollowShooter() {
    // It comes only with a bonus game's scene, and once seen it is looked for until it has gone with its scene.
    const bool mayBeThere =
        shooter_.Level || Core::SceneController::CurrentSceneName().starts_with(Core::GameScenes::BonusGamePrefix);
    const auto level = mayBeThere ? Engine::FindInScene<SlotsEngine::LevelController>() : nullptr;
    if (shooter_.Level && level != shooter_.Level) EndShooter();
    isShooterSeen_ = static_cast<bool>(level);
    if (!level) return;
    if (!shooter_.Level) {
        shooter_ = {.Level = level, .Bet = visit_.Bet != 0 ? visit_.Bet : level->GetBonusGameValidBet()};
        ++shootersAndVideos_;
        diary_.Count("shooter entered");
    }
    EXPECT_GE(level->winValue, shooter_.Win) << "the shooter's win went down";
    EXPECT_TRUE(!shooter_.HasEnded || level->winValue == shooter_.Win) << "the shooter's win grew after its end";
    shooter_.Win = level->winValue;
    shooter_.HasEnded = level->HasEnded();
    const int64_t credited = level->Credited();
    if (credited != shooter_.Credited) Book("shooter credited", credited - std::exchange(shooter_.Credited, credited));
}

// Its scene went between two frames: what was not credited by then is credited as it goes, unless the login is gone.
void Bookkeeper::EndShooter() {
    const Shooter shooter = std::exchange(shooter_, {});
    if (user_ && Core::GameCore::Active() && Game().User.get() == user_ && shooter.Credited != shooter.Win)
        Book("shooter credited", shooter.Win - shooter.Credited);
    const int64_t reward = shooter.Bet / kShooterRewardsPerBet;
    EXPECT_GE(shooter.Win, shooter.Bet);
    if (reward > 0) EXPECT_EQ((shooter.Win - shooter.Bet) % reward, 0) << "the shooter paid part of a reward";
}

// The bonus room

void Bookkeeper::FollowPrizeMachine(SlotsEngine::SlotStateMachine& machine, const std::string& slotId) {
    visit_ = {.StateMachine = &machine, .SlotId = slotId, .Record = slotId, .IsBetFree = true};
    const auto on = [&](SlotStates state, auto action) { machine.Subscribe(state, Bind(this, action)); };
    on(SlotStates::STARTING, [this, &machine] {
        if (machine.TriggeredWith() == SlotsEngine::SlotStateTrigger::DO_START_SPIN) BeginPrizeSpin();
    });
    on(SlotStates::ALL_LINES_ANIMATION, &Bookkeeper::PayPrize);
}

void Bookkeeper::BeginPrizeSpin() {
    ++spins_;
    Bonus& bonus = bonuses_.at(visit_.SlotId);
    EXPECT_TRUE(bonus.IsRespinDue || Now() >= bonus.CooldownEnd) << "a prize machine has spun while cooling down";
    bonus.IsRespinDue = false;
    // A purchase during the spin opens the last reel for the next one only.
    visit_.OpenPrizeReels = OpenPrizeReels();
    diary_.Count("prize spin");
}

std::vector<bool> Bookkeeper::OpenPrizeReels() const {
    const Json& locks = prizeMachines_.at(visit_.SlotId).at("AdditionalConfig").at("LockReelsLogic");
    return {true, true, true, mission_ >= locks.at("Mission").get<int>(),
            moneySpent_ >= locks.at("MoneySpent").get<double>()};
}

/// From the middle row that landed, on the reels that were open to the player as the spin began.
void Bookkeeper::PayPrize() {
    const Json& config = prizeMachines_.at(visit_.SlotId).at("AdditionalConfig");
    const Json& prizes = config.at("Rewards").at("MiniSlotRewardCalculator");
    const std::vector<bool> isOpen = visit_.OpenPrizeReels.empty() ? OpenPrizeReels() : visit_.OpenPrizeReels;
    visit_.OpenPrizeReels.clear();
    std::map<std::string, int64_t> sums;
    const ReelMatrix window = SlotFixture::IconsOnReels();
    for (int reel = 0; reel < window.ReelCount(); ++reel) {
        const std::string icon = std::to_string(window.At(reel, kPrizeRow));
        if (!isOpen.at(reel) || !prizes.contains(icon)) continue;
        sums[prizes.at(icon).at("Type")] += PrizeAmount(prizes.at(icon).at("Win"));
    }
    const int64_t multiplier = std::max<int64_t>(sums["Multiply"], 1);
    Bonus& bonus = bonuses_.at(visit_.SlotId);
    bonus.IsRespinDue = sums["Respin"] > 0;
    if (!bonus.IsRespinDue) bonus.CooldownEnd = Now() + defaultCooldown_;
    Book("prize paid", sums["Coins"] * multiplier, sums["Gems"] * multiplier);
}

// As the offer starts, from the record that it has just read: a playable bonus from the first login on, and the start
// price once a cooldown is over.
Bookkeeper::Bonus Bookkeeper::StartBonus(const std::string& promoId) const {
    const Json stored = server_.Stored(userId_, Kind::Promo, promoId);
    const Json record = stored.is_null() ? Json::object() : stored.value("JsonValue", Json::object());
    Bonus bonus{.CooldownEnd = record.value("CooldownTime", 0)};
    const int64_t price = record.value("UnlockPrice", int64_t{0});
    const bool keepsPrice = price != 0 && Now() < bonus.CooldownEnd;
    bonus.UnlockPrice =
        keepsPrice ? price : offers_.at(promoId).at("Config").at("Unlock").at("StartPrice").get<int64_t>();
    return bonus;
}

// An unlock costs gems while the cooldown runs, and nothing once it is over.
void Bookkeeper::FollowBonuses() {
    if (!Game().BonusItems) return;
    const auto& features = Game().BonusItems->Collection();
    for (const auto& [promoId, machine] : prizeMachines_) {
        Bonus& bonus = bonuses_[promoId];
        const auto feature = features.find(promoId);
        if (feature == features.end() || !feature->second || !feature->second->OfferStrategy()) continue;
        Features::IOfferStrategy& strategy = *feature->second->OfferStrategy();
        auto* tracked = dynamic_cast<Engine::Tracked*>(&strategy);
        if (!tracked || bonus.Strategy == tracked) continue;
        bonus = StartBonus(promoId);
        bonus.Strategy = tracked;
        strategy.OnBonusUnlocked.Add(Bind(this, [this, id = promoId] { Unlocked(id); }));
    }
}

void Bookkeeper::Unlocked(const std::string& promoId) {
    Bonus& bonus = bonuses_.at(promoId);
    const bool isPaid = Now() < bonus.CooldownEnd;
    bonus.CooldownEnd = Now();
    if (!isPaid) return diary_.Count("prize machine unlocked free");
    const Json& unlock = offers_.at(promoId).at("Config").at("Unlock");
    Book("prize machine unlocked", 0, -bonus.UnlockPrice);
    bonus.UnlockPrice =
        std::min(bonus.UnlockPrice + unlock.value("PriceGrow", int64_t{0}), unlock.at("PriceMax").get<int64_t>());
}

// A video pays once, whether its reward or its click comes first, and to the account that it was shown to.
void Bookkeeper::FollowAds() {
    Platform::IRewardedAds& ads = Platform::RewardedAds();
    ads.OnVideoShown.AddOnce(Bind(this, &Bookkeeper::AdShown));
    ads.OnVideoClicked.AddOnce(Bind(this, &Bookkeeper::AdEarned));
    ads.OnVideoReceivedReward.AddOnce(
        Bind(this, [this](const std::string& adUnitId, const Platform::AdReward&) { AdEarned(adUnitId); }));
    ads.OnVideoClosed.AddOnce(Bind(this, &Bookkeeper::AdClosed));
}

void Bookkeeper::AdShown(const std::string& /*adUnitId*/) {
    adWatcher_ = userId_;
    ++shootersAndVideos_;
}

void Bookkeeper::AdEarned(const std::string& adUnitId) {
    const std::optional<std::string> watcher = std::exchange(adWatcher_, std::nullopt);
    if (!watcher) return;
    const bool isOfEndedLogin = endedLogin_ && endedLogin_->IsVideoPlaying && endedLogin_->UserId == *watcher;
    for (const auto& [promoId, offer] : offers_) {
        if (!promoId.starts_with(kAdsPrefix)) continue;
        const Json reward = offer.at("Config").value("CollectReward", Json::object());
        const int64_t coins = reward.value("Coins", int64_t{0});
        const int64_t gems = reward.value("Gems", int64_t{0});
        if (!isOfEndedLogin) {
            Book("video paid", coins, gems);
            continue;
        }
        endedLogin_->Coins += coins;
        endedLogin_->Gems += gems;
        endedLogin_->IsWalletForced = true;
        diary_.Count("video paid to an ended login", fmt::format("{:+} coins, {:+} gems", coins, gems));
    }
    AdClosed(adUnitId);
}

void Bookkeeper::AdClosed(const std::string& /*adUnitId*/) {
    adWatcher_.reset();
    if (endedLogin_) endedLogin_->IsVideoPlaying = false;
    ExpectEndedLoginSent();
}

// The lobby

void Bookkeeper::FollowMissions() {
    if (user_->CurrentMission() == mission_) return;
    ASSERT_EQ(user_->CurrentMission(), mission_ + 1);
    const Json& mission = missions_.at(mission_++);
    Book("mission paid", mission.at("Coins"), mission.at("Gems"));
}

void Bookkeeper::FollowGifts() {
    std::erase_if(waitingGifts_, [this](const std::string& id) {
        const auto isThis = [&](const auto& gift) { return gift->Id == id; };
        if (std::ranges::any_of(Game().Server->AvailableGifts, isThis)) return false;
        Book("gift collected", gifts_.at(id).at("Coins"), gifts_.at(id).at("Gems"));
        return true;
    });
}

void Bookkeeper::FollowUnlocks() {
    if (user_->OpenSlots().size() == openSlots_) return;
    EXPECT_LE(++openSlots_, machines_.size()) << "a slot has been unlocked twice";
    Book("slot unlocked", 0, -kUnlockGems);
}

void Bookkeeper::FollowOffers() {
    std::erase_if(waitingOffers_, [this](const std::string& promoId) {
        const auto& offers = Game().BonusItems->Collection();
        const auto offer = offers.find(promoId);
        if (offer == offers.end() || !offer->second->UserData() || offer->second->UserData()->Collected() != 1) {
            return false;
        }
        const Json& reward = offerRewards_.at(promoId);
        Book("offer " + promoId + " collected", reward.value("Coins", int64_t{0}), reward.value("Gems", int64_t{0}));
        return true;
    });
}

void Bookkeeper::BeginPurchase(const std::shared_ptr<Core::PriceModel>& price) {
    isPurchaseFree_ = purchasesToFree_[FreePurchaseKey(prices_.at(price->Id))] == kPurchasesBeforeFree;
}

void Bookkeeper::GrantPurchase(const std::shared_ptr<Core::PriceModel>& price) {
    const Json& listed = prices_.at(price->Id);
    const bool isFree = std::exchange(isPurchaseFree_, false);
    if (isFree) {
        EXPECT_TRUE(NewlyNamedGrants().empty()) << "a free purchase was granted as a transaction";
    } else {
        ClaimGrant(price->Id);
        moneySpent_ += listed.at("Price").get<double>();  // which opens the prize machine's last reel
    }

    int& paid = purchasesToFree_[FreePurchaseKey(listed)];
    paid = isFree ? 0 : std::min(paid + 1, kPurchasesBeforeFree);
    Book(isFree ? "free purchase" : "purchase", listed.value("Coin", int64_t{0}), listed.value("Gem", int64_t{0}));
}

// The update that carries a grant names its transaction, which must be one that this login has reported at this
// price, whose grant the server did not hold as the books opened. Purchases of one price are granted in whatever
// order their reports come through, so only the name tells which of them this is. A grant that an earlier login made
// and never stored has gone with the coins that it brought, and its transaction is granted again.
void Bookkeeper::ClaimGrant(const std::string& priceId) {
    const std::vector<std::string> named = NewlyNamedGrants();
    ASSERT_EQ(named.size(), 1u) << "a grant of price " << priceId << " named " << named.size() << " transactions";
    const std::string& transaction = named.front();
    const std::vector<ReceivedRequest> reports = server_.Requests(kPaymentPath);
    const std::span ofLogin = std::span(reports).subspan(earlierReports_);
    const auto report = std::ranges::find_if(ofLogin, [&](const ReceivedRequest& each) {
        return each.UserId == userId_ && each.Data.value("TransactionId", "") == transaction;
    });
    ASSERT_NE(report, ofLogin.end()) << "transaction " << transaction << " was granted without a report in this login";
    EXPECT_EQ(report->Data.at("PriceId"), priceId) << "transaction " << transaction << " was granted as another price";
    const std::string& receipt = report->Data.at("Receipts");
    EXPECT_FALSE(storedGrants_.contains(receipt))
        << "transaction " << transaction << " was granted again, though the server held its grant";
    grantsOfLogin_[transaction] = receipt;
}

std::vector<std::string> Bookkeeper::NewlyNamedGrants() const {
    std::vector<std::string> named;
    for (const std::string& transaction : user_->GrantedTransactions()) {
        if (!grantsOfLogin_.contains(transaction)) named.push_back(transaction);
    }
    return named;
}

// A purchase is granted once the server holds its grant with the coins that it brought, or while the update of this
// login that carries its grant is on its way.
void Bookkeeper::ExpectPurchasesGranted() const {
    const Json payments = server_.AllStored(userId_, Kind::Payment);
    std::set<std::string> receipts;
    for (const auto& [transaction, receipt] : grantsOfLogin_) receipts.insert(receipt);
    for (const ReceivedRequest& report : server_.Requests(kPaymentPath)) {
        if (report.UserId != userId_) continue;
        const std::string& receipt = report.Data.at("Receipts");
        if (receipts.contains(receipt)) continue;
        const bool isStored = payments.contains(receipt) && payments.at(receipt).value("Granted", false);
        EXPECT_TRUE(isStored) << "never granted: " << report.Data;
        receipts.insert(receipt);
    }
}

}  // namespace Testing
