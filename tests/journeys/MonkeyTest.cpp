#include <algorithm>
#include <iostream>
#include <optional>
#include <random>

#include "core/GameConfig.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/SceneController.h"
#include "engine/base/Clock.h"
#include "engine/device/Http.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"
#include "lobby/shop/BuyItem.h"
#include "lobby/shop/BuyMenuController.h"
#include "server/account/UserController.h"
#include "slots/view/bonus/SimpleWheelRotator.h"
#include "support/Bookkeeper.h"
#include "util/prefs/PlayerPrefsConst.h"
#include "util/prefs/PlayerPrefsManager.h"

namespace Testing {
namespace {

using Engine::Key;
using Engine::Vec2;
using Engine::Widget;

constexpr double kSecondsBetweenWaysBack = 60;  // on average
constexpr double kLongestWayBack = 90;          // seconds, or after the bonus wheel last came to rest
constexpr double kVideoSeconds = 7;             // a rewarded video's, and a little more

/// How much likelier than any other a widget is to be chosen, by the end of its path. Left to even chances, a monkey
/// would leave every slot before its reels had stopped.
constexpr std::pair<std::string_view, double> kAppetites[] = {
    {"/Spin", 14},
    {"/FreeSpin", 14},
    {"/StopAuto", 2},
    {"/Play", 8},
    {"/Go", 3},
    {"/Close", 4},
    {"/Accept", 3},
    {"/ToMap", 0.4},
    {"/Settings", 0.3},
    {"/Paytable", 0.3},
    {"/BuyCoins", 0.2},
    {"/BuyGems", 0.2},
    {"/Support", 0.3},
    {"/Help", 0.3},
    // The offers: their lobby buttons, a survey's stars and comment, and the social link.
    {"Button(Clone)/Face", 2},
    {"Star(Clone)", 8},
    {"/Send", 2},
    {"/Link", 1.5},
};

/// What a player taps who wants to spin, the most pressing first. It never leaves a slot, so one that sticks is found.
constexpr const char* kWayToASpin[] = {"Reload",    "Decline", "Agree",      "Collect",        "Ok",
                                       "PlayOn",    "Close",   "SkipBigWin", "StoryModePopup", "Blue/Lit",
                                       "Game/Blue", "Spin",    "FreeMode"};

constexpr const char* kFailingPaths[] = {
    "*", "*", "api/user-*", "api/user-main/put", "api/user-slot-data/put", "api/payment", "cdn/*"};

/// What the game logs, as it should, about a failing server or a cancelled purchase.
constexpr const char* kExpectedErrors[] = {
    "[JSON] Deserialize type", "Feature resources failed to load",  "Fail load asset",
    "Cache corrupted",         "Can not verify purchase on server", "Purchase failed: UserCancelled",
};

/// The prize machine's best: a respin, then multipliers. The reels that are locked when it spins show nothing.
std::vector<SlotFixture::Windows> PrizeSpins() {
    const auto window = [](std::initializer_list<int> middle) {
        ReelMatrix reels;
        for (const int icon : middle) reels.AddReel(std::vector{120, icon, 150});
        return reels;
    };
    return {{window({31, 1150, 22, 43, 42})}, {window({1125, 43, 42, 210, 25})}};
}

/// Spins that a machine gives too seldom for a monkey to meet them at every awkward moment.
std::vector<SlotFixture::Windows> LuckySpins(const std::string& slotId) {
    if (slotId.starts_with("HourlyBonus_")) return PrizeSpins();
    const ReelMatrix loss = LosingWindow();
    const ReelMatrix line = Rows({{1, 1, 1, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 2, 4, 2}});
    const ReelMatrix bigWin = Rows({{6, 6, 0, 6, 6}, {2, 0, 6, 0, 1}, {3, 4, 2, 4, 2}});
    if (slotId == "1_Vivudar") {
        const ReelMatrix respin = Rows({{1, 4, 7, 5, 3}, {2, 5, 3, 7, 1}, {3, 6, 1, 4, 7}});
        const ReelMatrix freespins = Rows({{1, 1, 1, 5, 3}, {2, 110, 110, 6, 1}, {3, 6, 2, 110, 2}});
        return {{bigWin}, {respin, bigWin}, {freespins}, {respin, freespins}};
    }
    if (slotId == "3_Moon") {
        // Four rows, whose locked lines grow and then stand.
        const ReelMatrix three = Rows({{1, 1, 1, 2, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}});
        const ReelMatrix four = Rows({{1, 1, 1, 1, 5}, {2, 6, 10, 3, 6}, {3, 7, 11, 4, 7}, {4, 8, 12, 5, 8}});
        const ReelMatrix cards = Rows({{1, 5, 101, 1, 5}, {101, 6, 10, 2, 6}, {3, 7, 11, 3, 101}, {4, 8, 12, 4, 8}});
        const ReelMatrix wilds = Rows({{12, 0, 12, 0, 12}, {0, 12, 0, 12, 0}, {3, 7, 11, 3, 7}, {4, 8, 2, 4, 8}});
        return {{wilds, wilds}, {cards}, {three, four, four}, {three, cards}};
    }
    if (slotId == "4_Mars") {
        const ReelMatrix threeShards = Rows({{110, 111, 112, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 1, 4, 2}});
        const ReelMatrix fourthShard = Rows({{1, 4, 2, 5, 3}, {2, 5, 3, 113, 1}, {3, 6, 1, 4, 2}});
        const ReelMatrix allShards = Rows({{110, 111, 112, 5, 114}, {2, 5, 3, 113, 1}, {3, 6, 1, 4, 2}});
        const ReelMatrix sun = Rows({{1, 4, 2, 5, 3}, {2, 5, 9, 6, 1}, {3, 6, 1, 4, 2}});
        const ReelMatrix storm = Rows({{1, 1, 1, 5, 3}, {2, 109, 3, 6, 1}, {3, 6, 1, 4, 2}});
        return {{bigWin}, {threeShards, fourthShard, line}, {allShards, allShards}, {sun}, {storm}};
    }
    if (slotId == "5_Meteor") {
        const ReelMatrix rows = Rows({{1, 5, 2, 6, 3}, {2, 6, 3, 7, 4}, {3, 7, 4, 8, 1}, {4, 8, 1, 5, 2}});
        const ReelMatrix bigWin = Rows({{6, 6, 0, 6, 6}, {2, 0, 6, 0, 1}, {3, 4, 6, 4, 2}, {6, 6, 0, 6, 6}});
        const ReelMatrix blasts = Rows({{1, 1, 1, 6, 3}, {2, 6, 3, 112, 4}, {3, 7, 111, 8, 1}, {4, 8, 1, 5, 2}});
        const ReelMatrix portals = Rows({{1, 5, 2, 6, 200}, {2, 6, 3, 7, 200}, {3, 7, 4, 8, 200}, {4, 8, 1, 5, 200}});
        const ReelMatrix shooter = Rows({{1, 5, 2, 6, 101}, {2, 101, 3, 7, 4}, {3, 7, 101, 8, 1}, {4, 8, 1, 5, 2}});
        return {{bigWin, rows}, {blasts, rows}, {portals, rows}, {shooter, rows}};
    }
    const ReelMatrix wheel = Rows({{1, 1, 1, 5, 101}, {2, 101, 3, 6, 1}, {3, 6, 2, 101, 2}});
    return {{bigWin, loss}, {wheel, loss}, {line, line, line, line, loss}, {wheel, line, line, line, loss}};
}

bool IsInSlot() {
    return Core::SceneController::IsOnSlotScene() && SlotsEngine::SlotMain::Active();
}

double AppetiteFor(const std::string& path) {
    for (const auto& [end, appetite] : kAppetites) {
        if (path.ends_with(end)) return appetite;
    }
    return 1;
}

std::optional<Vec2> Aim(const WidgetQuery& widget) {
    Vec2 point;
    return widget.Aim(point) ? std::optional(point) : std::nullopt;
}

/// Plays the whole game at random while the server and the network come and go, with a bookkeeper looking on.
class Monkey : public GameFixture {
protected:
    Monkey() {
        IsFirstVisit = true;
        StartsWithBundles = false;
    }

    void Play(int seed, double minutes) {
        std::cout << "ORBIREEL_MONKEY_SEED=" << seed << " ORBIREEL_MONKEY_MINUTES=" << minutes << std::endl;
        Prepare(seed);
        while (diary_.Seconds() < minutes * 60 && !HasFailure()) {
            const double until = diary_.Seconds() + Between(0, 2 * kSecondsBetweenWaysBack);
            while (diary_.Seconds() < until && !HasFailure()) Act();
            if (!HasFailure()) GetBackToASpin();
        }
        if (!HasFailure()) CloseTheBooks();
    }

    void TearDown() override {
        std::cout << diary_.Counts();
        if (HasFailure()) {
            std::cout << diary_.LastSteps();
            Screenshot("monkey");
        }
        GameFixture::TearDown();
    }

private:
    // Beginning and end

    void Prepare(int seed) {
        for (const char* text : kExpectedErrors) Log.AllowError(text);
        random_.seed(seed);
        StopEngine();
        Config.Seed = random_();
        StartEngine();
        books_.emplace(Server, diary_);
        PrepareSecondAccount();

        // A new player would need most of the run to reach the second planet.
        if (seed % 3 == 0) return;
        const std::vector<TestServer::Json> planets = Server.ReadData("planets.json");
        constexpr int kMissionsAPlanet = 6;
        const int mission =
            std::uniform_int_distribution(1, kMissionsAPlanet * static_cast<int>(planets.size()))(random_);
        const std::string planet = planets.at((mission - 1) / kMissionsAPlanet).at("Id");
        const std::string traveller =
            Server.NewAccount({{"CurrentMission", mission}, {"CurrentPlanet", planet}, {"Gems", 4000}});
        Core::PlayerPrefsManager().SetString(Core::PlayerPrefsConst::UID, traveller);
        // Signing in then leads to the choice between two accounts.
        Server.Client(Server.NewAccount()).Post("api/facebook-sync", {{"SocId", "test:star pilot"}});
    }

    /// The account that the monkey changes to, as the social sign-in does.
    void PrepareSecondAccount() { elsewhere_ = Server.NewAccount({{"Gems", 4000}}); }

    void CloseTheBooks() {
        Restart();
        GetBackToASpin();
        books_->ExpectPurchasesGranted();
    }

    // Chance

    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(random_); }
    bool OneIn(int times) { return random_() % times == 0; }
    template <class Range>
    auto AnyOf(const Range& choices) {
        return choices[random_() % std::size(choices)];
    }
    size_t ByWeight(const std::vector<double>& weights) {
        return std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_);
    }

    Vec2 AnyPoint() { return Engine::Screen::Size() * Vec2{Between(0, 1), Between(0, 1)}; }

    /// A point on one of the widgets that a press would reach.
    Vec2 AnyWidget() {
        std::vector<Ref<Widget>> widgets = Engine::FindAllInScene<Widget>();
        std::erase_if(widgets, [](const Ref<Widget>& widget) { return bool(widget.As<Engine::Blocker>()); });
        std::vector<double> appetites;
        for (const Ref<Widget>& widget : widgets) appetites.push_back(AppetiteFor(widget->Object().Path()));

        for (size_t tries = 0; tries < widgets.size(); ++tries) {
            const size_t chosen = ByWeight(appetites);
            if (Vec2 point; AimAt(*widgets[chosen], point)) {
                diary_.Note("  on " + widgets[chosen]->Object().Path());
                return point;
            }
            appetites[chosen] = 0;
        }
        return AnyPoint();
    }

    // Time

    void Frame() {
        if (HasFailure()) return;
        // A developer's build has panels that move coins, gems, missions and reels past the books. They are no
        // player's controls, so they stay folded, and a tap on their corner opens nothing.
        Core::GameConfig::SetFoldCheats(true);
        Step();
        diary_.CountFrame();
        books_->Follow();
        LookAround();

        if (diary_.Seconds() >= healsAt_) HealServer();
        if (diary_.Seconds() >= answersAt_) ReleaseAnswers();
        if (IsInSlot() && SlotFixture::Slot().StateMachine->IsState(SlotStates::STOPPING)) SlotFixture::ForceReels({});
    }

    void Wait(double seconds) {
        for (int frames = static_cast<int>(seconds * Engine::Clock::kFramesPerSecond); frames > 0; --frames) Frame();
    }

    void LookAround() {
        const std::string& scene = Core::SceneController::CurrentSceneName();
        if (std::exchange(scene_, scene) != scene) {
            diary_.Count("scene " + scene);
            // A bonus game of many rounds takes longer than any other way back, but each round ends in time.
            if (const auto wheel = Engine::FindInScene<SlotsEngine::SimpleWheelRotator>()) {
                wheel->RotationStoped.Add(Unowned([this] { wheelRestedAt_ = diary_.Seconds(); }));
            }
        }
        const Ref<Core::AbstractPopup> popup = Core::PopupManager::CurrentPopup();
        if (popup && std::exchange(popup_, popup) != popup) diary_.Count("popup " + popup->Object().Name());
    }

    // What it does

    void Act() {
        struct Action {
            const char* Name;
            double Weight;
            void (*Do)(Monkey&);
        };
        static constexpr Action kActions[] = {
            {"tap", 60, [](Monkey& self) { self.TapAt(self.AnyWidget()); }},
            {"tap anywhere", 6, [](Monkey& self) { self.TapAt(self.AnyPoint()); }},
            {"hold", 5, [](Monkey& self) { self.HoldAt(self.AnyWidget()); }},
            {"drag", 5, [](Monkey& self) { self.DragFrom(self.OneIn(2) ? self.AnyWidget() : self.AnyPoint()); }},
            {"Escape", 4, [](Monkey& self) { self.Input(Engine::KeyPressed{Key::Escape}); }},
            {"Space", 8, [](Monkey& self) { self.Input(Engine::KeyPressed{Key::Space}); }},
            {"watch", 2, [](Monkey& self) { self.Wait(self.Between(2, 15)); }},
            {"luck", 5, [](Monkey& self) { self.BeLucky(); }},
            {"pause", 1.5, [](Monkey& self) { self.Pause(); }},
            {"restart", 0.25, [](Monkey& self) { self.Restart(); }},
            {"kill", 0.15, [](Monkey& self) { self.Kill(); }},
            {"server fault", 1, [](Monkey& self) { self.BreakServer(); }},
            {"slow answers", 1.5, [](Monkey& self) { self.HoldAnswers(); }},
        };
        if (LeavesWonBonusGame() || EndsLoginMidWay()) return;
        std::vector<double> weights;
        for (const Action& action : kActions) weights.push_back(action.Weight);
        const Action& action = kActions[ByWeight(weights)];
        diary_.Count(std::string("monkey: ") + action.Name);
        action.Do(*this);
        // Most faults lie within a few frames of the action before.
        Wait(OneIn(3) ? Between(0, 0.1) : Between(0, 1));
    }

    /// A spin has won a bonus game whose scene has not opened yet: now and then the run ends, or a relogin comes,
    /// before it does, which the game pays from the game's draws at once or at the machine's next visit.
    bool LeavesWonBonusGame() {
        if (!books_->IsBonusGameWaiting() || std::exchange(lastWonBonus_, books_->Spins()) == books_->Spins()) {
            return false;
        }
        if (!OneIn(2)) return false;
        Wait(Between(0, 2));
        const std::pair<const char*, void (Monkey::*)()> ways[] = {
            {"restart", &Monkey::Restart}, {"kill", &Monkey::Kill}, {"relogin", &Monkey::Relogin}};
        const auto [name, leave] = AnyOf(ways);
        diary_.Count(std::string("monkey: ") + name + " with a won bonus game");
        (this->*leave)();
        return true;
    }

    /// The meteor shooter is being played or a video plays: now and then the login ends before either does, by a
    /// relogin or a change to the other account, and what they pay must still reach the account that earned it.
    bool EndsLoginMidWay() {
        const bool isMidWay = books_->IsShooterFlying() || books_->IsVideoPlaying();
        if (!isMidWay || std::exchange(lastMidWay_, books_->ShootersAndVideos()) == books_->ShootersAndVideos()) {
            return false;
        }
        if (!OneIn(3)) return false;
        // Often on a slow network, so that an update may still be on its way as the login ends.
        if (OneIn(2)) HoldAnswers();
        Wait(Between(0, 4));
        const std::pair<const char*, void (Monkey::*)()> ways[] = {{"relogin", &Monkey::Relogin},
                                                                   {"account change", &Monkey::ChangeAccount}};
        const auto [name, end] = AnyOf(ways);
        const bool isVideo = books_->IsVideoPlaying();
        diary_.Count(std::string("monkey: ") + name + (isVideo ? " during a video" : " in the shooter"));
        (this->*end)();
        // Often the player watches the video to its end meanwhile.
        if (isVideo && OneIn(2)) Wait(kVideoSeconds);
        return true;
    }

    void Input(Engine::InputEvent event) {
        Engine::Service<Engine::Input>().Push(std::move(event));
        Frame();
    }

    void TapAt(Vec2 point) {
        Input(Engine::PointerPressed{point});
        Input(Engine::PointerReleased{point});
    }

    void HoldAt(Vec2 point) {
        Input(Engine::PointerPressed{point});
        Wait(Between(0, 2.5));
        if (OneIn(4)) Input(Engine::KeyPressed{OneIn(2) ? Key::Escape : Key::Space});
        if (OneIn(10)) Pause();
        Input(Engine::PointerReleased{point});
    }

    void DragFrom(Vec2 from) { DragAlong(from, AnyPoint(), static_cast<int>(Between(2, 40))); }

    void DragAlong(Vec2 from, Vec2 to, int frames) {
        Input(Engine::PointerPressed{from});
        for (int frame = 1; frame <= frames; ++frame) {
            Input(Engine::PointerMoved{glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        }
        Input(Engine::PointerReleased{to});
    }

    void BeLucky() {
        if (IsInSlot()) SlotFixture::ForceReels(AnyOf(LuckySpins(SlotFixture::Data().SlotModel->SlotId)));
    }

    void Pause() {
        Runtime().SetFocused(false);
        Runtime().SetPaused(true);
        Step(static_cast<int>(Between(0, 5)));  // only answers arrive
        Runtime().SetPaused(false);
        Runtime().SetFocused(true);
    }

    void Restart() {
        ReleaseAnswers();
        Runtime().Close();
        // Closing is a pause, at which the shooter credits its running win: the books take it in before they look.
        books_->Follow();
        if (books_->IsOpen() && healsAt_ == kNever) books_->ExpectStored();
        StopEngine();
        StartEngine();
    }

    void Kill() {
        FinishRequests();
        StopEngine();
        StartEngine();
    }

    /// As a sign-in to another account begins.
    void Relogin() {
        if (Core::GameCore::Active()) Core::Game().Relogin();
    }

    /// As a sign-in ends on the account that holds the social link: the two accounts take turns.
    void ChangeAccount() {
        if (!Core::GameCore::Active() || !Core::Game().User) return;
        Core::Game().User->ChangeId(std::exchange(elsewhere_, Core::Game().User->Id.value()));
    }

    // The server and the network

    /// Takes the race out of what follows, so that a seed repeats: what has been sent has been served.
    static void FinishRequests() { Engine::Service<Engine::Http>().Wait(); }

    void BreakServer() {
        FinishRequests();
        const std::string path = AnyOf(kFailingPaths);
        TestServer::Fault fault = Server.On(path);
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"refuses", [&] { fault.Refuse(); }},
            {"answers 500", [&] { fault.Answer(500); }},
            {"loses its answers", [&] { fault.LoseAnswer(); }},
            {"garbles its answers", [&] { fault.Garble(); }},
            {"cuts its answers", [&] { fault.CutAfter(static_cast<size_t>(Between(1, 2000))); }},
        };
        const auto [name, begin] = AnyOf(ways);
        begin();
        healsAt_ = diary_.Seconds() + Between(1, 25);
        diary_.Note(fmt::format("  {} {}", path, name));
    }

    void HealServer() {
        FinishRequests();
        Server.Heal();
        if (std::exchange(healsAt_, kNever) != kNever) diary_.Note("the server is well again");
    }

    void HoldAnswers() {
        Engine::Service<Engine::Http>().SetHoldsAnswers(true);
        answersAt_ = diary_.Seconds() + Between(0.1, 12);
    }

    void ReleaseAnswers() {
        Engine::Service<Engine::Http>().SetHoldsAnswers(false);
        if (std::exchange(answersAt_, kNever) != kNever) diary_.Note("answers arrive again");
    }

    // The way back

    /// With a sound server, by taps alone and from wherever the monkey has got to.
    void GetBackToASpin() {
        diary_.Count("way back to a spin");
        HealServer();
        ReleaseAnswers();
        const int64_t spins = books_->Spins();
        for (const double start = diary_.Seconds(); books_->Spins() == spins && !HasFailure();) {
            ASSERT_LT(diary_.Seconds(), std::max(start, wheelRestedAt_) + kLongestWayBack)
                << "there is no way back to a spin from " << scene_;
            StepTowardsASpin();
            Wait(0.4);
        }
    }

    void StepTowardsASpin() {
        if (MakeEndsMeet() || std::ranges::any_of(kWayToASpin, std::bind_front(&Monkey::TryTap, this))) return;
        // The bonus room, and a prize machine that cools down, lead back to the map.
        const std::string& scene = Core::SceneController::CurrentSceneName();
        if ((scene == "BonusRoom" || scene.starts_with("HourlyBonus_")) && TryTap("ToMap")) return;
        const auto hasUnlocked = [&](const char* slotId) {
            return books_->IsOpen() && Core::Game().User->OpenSlots().Contains(slotId);
        };
        // The newest machine that is open and on screen: the row shows three tiles at a time, and one scrolled out
        // of sight is passed over.
        constexpr std::pair<const char*, const char*> kTiles[] = {{"5_Meteor", "Tiles/Meteor"},
                                                                  {"4_Mars", "Tiles/Mars"},
                                                                  {"3_Moon", "Tiles/Moon"},
                                                                  {"2_Service", "Tiles/Service"}};
        for (const auto& [slotId, tile] : kTiles) {
            if (hasUnlocked(slotId) && TryTap(tile)) return;
        }
        if (TryTap("Tiles/Vivudar") || scene != "Freemode") return;
        // The row has been scrolled past every open tile: drag it back towards its start, where the first one is.
        for (const auto& [slotId, tile] : kTiles) {
            if (const auto point = Aim(tile)) {
                diary_.Note(fmt::format("  drag the row back from {}", tile));
                return DragAlong(*point, *point + Vec2{Engine::Screen::Size().x / 3, 0}, 10);
            }
        }
    }

    /// Takes a step towards a bet that the coins cover: a lower one, or more coins. False if there is none to take.
    bool MakeEndsMeet() {
        if (!IsInSlot() || SlotFixture::Data().IsFreeBet || books_->Coins() >= SlotFixture::ShownBet()) return false;
        const SlotsEngine::SlotMainData& slot = SlotFixture::Data();
        if (slot.BetId() > slot.UserData->MinBetId()) return TryTap("BetDown");

        if (TryTap("StoreSheet/Window/Accept")) return true;
        const auto shop = Engine::FindInScene<View::BuyMenuController>();
        return shop && Aim("CoinsTab") && (TryTap(shop->Coins.back()->BuyBtn) || TryTap("CoinsTab"));
    }

    bool TryTap(const WidgetQuery& widget) {
        Vec2 point;
        const testing::AssertionResult aim = widget.Aim(point);
        if (!aim) return false;
        diary_.Note(aim.message());
        TapAt(point);
        return true;
    }

    static constexpr double kNever = std::numeric_limits<double>::infinity();

    Diary diary_;
    std::mt19937_64 random_;
    std::optional<Bookkeeper> books_;
    double healsAt_ = kNever;    // by the diary's clock
    double answersAt_ = kNever;  // likewise
    double wheelRestedAt_ = 0;   // likewise
    int64_t lastWonBonus_ = -1;  // the books' count of spins when the monkey last saw a won bonus game waiting
    int lastMidWay_ = 0;         // the books' count of shooters and videos when the monkey last looked at one
    std::string elsewhere_;      // the account that is not logged in
    std::string scene_;
    Ref<Core::AbstractPopup> popup_;
};

TEST_F(Monkey, NeverUpsetsTheBooksOrLosesTheWayToASpin) {
    Play(NumberFromEnvironment("ORBIREEL_MONKEY_SEED", 2), NumberFromEnvironment("ORBIREEL_MONKEY_MINUTES", 4));
}

/// A seed that once found a fault, and the game minutes that it took.
struct FoundFault {
    int Seed = 0;
    double Minutes = 0;
};

/// How ctest shows it.
void PrintTo(const FoundFault& fault, std::ostream* out) {
    *out << "seed " << fault.Seed << " for " << fault.Minutes << " minutes";
}

class MonkeyAgain : public Monkey, public testing::WithParamInterface<FoundFault> {};

TEST_P(MonkeyAgain, FindsNothingWhereItOnceFoundAFault) {
    Play(GetParam().Seed, GetParam().Minutes);
}

// 9008, 9012: a bonus game won as the player left the slot was never paid. In a developer's build 9012 also unfolded
// the developer's panel and took 10M coins from it.
// 3, 41: autospin started a spin after the player had asked to leave a mission whose spins were on the house, and it
// was charged. 303: refusing every spin of a slot being left pressed a series' refused button for ever.
// 77: a purchase granted at last after its receipt had come again was booked as the one granted before. 10: a grant
// lost with its login is rightly granted again in the next one.
// 2 (ctest's), 9008, 9012, 41: a Moon spin cut short between its locked steps paid nothing of the lines it had shown.
// 77, 10: the way back tapped only a Mars tile scrolled out of sight. 303: an hourly prize machine left before answers
// came looked for its panel in the lobby. 16, 92, 107, 25: a purchase opened the prize machine's last reel, which the
// books kept locked until the next login, so its prizes and respins went unbooked.
// 1363, 1390, 1423: a prize window forced while the last reel was locked, spun after a purchase had opened it, showed
// icon -1. 1291: the Moon asked for as free mode's scene opened came before its data and was never assembled; then,
// with 1268, a purchase during a prize spin had the books pay the icons behind the last reel's lock.
// 186 (the Moon), 225 (Mars), 385 (the Service station's wheel): a bundle damaged in its download failed its CRC
// check when opened, and the game told of a lost signal rather than fetch it again.
// 1017 and the 23 after it in this list, and 477: the way back found free mode's row scrolled past every open tile,
// and did not drag it back. 1141, 1512: Play tapped again while the slot loaded fetched the mission's record twice.
// 3044: a purchase during a prize spin had the books pay the icons behind the last reel's lock. 3071, 3095: the
// journey's end was celebrated with a popup whose one button the way back did not know. 6256: a purchase whose grant
// was stored was reported again after a kill, and a garbled answer to that report was taken for "not granted". 6040,
// 2039: a slot asked for as free mode's scene opened, whose answers failed, came up without its data and took the
// notice away. 6320: a slot whose data came after its scene had started showed no lines, and each of its spins waited
// for a tap; a series of free spins, for ever. 14002: a free spin that won the wheel and was left before its end was
// never paid, and the books did not know of it; it stays owed on the record now, and the next visit pays it.
// 10528: the slow network held a mission's record back for 33 s, past its request's timeout, so the slot's loading ran
// out of waiting on the loading screen and left a popup with no way on. An answer held that long now times out.
// 18571: three packs of one price, paid while the server failed their reports, were granted in another order, the
// first after a restart; the books took each grant for the earliest report of its price and found one never granted.
// 18851: a paid spin filled the meter and the last reel with portals; the books counted the portals' spins, which the
// meter's take the place of, and took the series for cut short. 19295: a free spin that the monkey's luck gave three
// shooter targets began as the slot was left, and was computed in the frame in which its scene went: the books never
// saw the shooter owed on the record, which the next visit paid.
constexpr FoundFault kFoundFaults[] = {
    {9008, 18},  {9012, 18},  {3, 30},     {41, 30},    {303, 30},   {77, 30},    {10, 30},   {16, 30},   {92, 30},
    {107, 30},   {25, 30},    {1363, 30},  {1390, 30},  {1423, 30},  {1291, 30},  {1268, 30}, {186, 30},  {225, 30},
    {385, 30},   {1017, 6},   {1020, 7},   {1026, 4},   {1047, 6},   {1071, 6},   {1077, 6},  {1083, 5},  {1116, 2},
    {1143, 3},   {1164, 5},   {1182, 3},   {1223, 3},   {1254, 10},  {1267, 3},   {1293, 3},  {1353, 4},  {1384, 4},
    {1386, 6},   {1395, 3},   {1404, 3},   {1437, 7},   {1441, 3},   {1449, 4},   {1527, 3},  {477, 6},   {1141, 2},
    {1512, 30},  {3044, 24},  {3071, 4},   {3095, 21},  {6256, 30},  {6040, 30},  {2039, 30}, {6320, 30}, {14002, 30},
    {10184, 30}, {10528, 30}, {18571, 30}, {18851, 30}, {19295, 30}, {11302, 30},
};

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyAgain, testing::ValuesIn(kFoundFaults), [](const auto& info) {
    return fmt::format("Seed{}For{}Minutes", info.param.Seed, info.param.Minutes);
});

}  // namespace
}  // namespace Testing
