/*
 * Plays the whole campaign as a first-time user who can only tap and drag, from the consent popup
 * through the missions of each planet to the end, then buys coins, sets the volumes and unlocks a
 * slot. After each frame a hook counts it in the diary and lets the bookkeeper follow. PlayMission
 * is the core: enter from the trail, make moves until the reward popup shows, collect and hear the
 * story, with BreakIn choosing the missions where the game is restarted on the way. Gems holds the
 * expected gem balance and is reread after purchases, the survey and the bonus room.
 */
#include <cstdlib>

#include "core/popups/PopupManager.h"
#include "core/scenes/SceneController.h"
#include "core/sound/SoundManager.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/bonuses/BonusItemController.h"
#include "features/bonuses/BonusRoomController.h"
#include "features/missions/MissionModel.h"
#include "features/missions/MissionsManager.h"
#include "features/missions/view/JourneyCompletePopup.h"
#include "features/missions/view/MissionCompletePopup.h"
#include "features/missions/view/MissionItemView.h"
#include "features/missions/view/MissionsPopup.h"
#include "features/missions/view/StoryModePopup.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "features/offers/survey/FeedbackPopup.h"
#include "features/offers/survey/FeedbackStep.h"
#include "lobby/freemode/FreemodeItem.h"
#include "lobby/shop/BuyItem.h"
#include "lobby/shop/BuyMenuController.h"
#include "platform/desktop/DesktopRewardedAds.h"
#include "server/account/UserController.h"
#include "support/Bookkeeper.h"
#include "support/SlotFixture.h"
#include "util/collections/Contains.h"

namespace Testing {
namespace {

using namespace SlotsEngine::Missions;
using Core::PopupManager::HasPopup;

// Game time between two moves. At 0.3 seconds a move, 5000 moves allow a mission at least 1500
// seconds before it counts as stuck.
constexpr double kReactionSeconds = 0.3;
constexpr int kMostMovesInAMission = 5000;
constexpr int kSpinsBeforeABreak = 2;

/// Where in a mission the player closes the game.
enum class Break { None, Midway, UnderTheReward, InTheStory };

// Spreads the restarts over the missions: 1, 3, 7, 9 and 10 stop during play, 4 before the reward
// is collected, 8 before the story is heard. A mission not named here runs through.
Break BreakIn(int mission) {
    switch (mission) {
        case 1:
        case 3:
        case 7:
        case 9:
        case 10: return Break::Midway;
        case 4: return Break::UnderTheReward;
        case 8: return Break::InTheStory;
        default: return Break::None;
    }
}

/// A player who has only the pointer: no reel is forced, no amount set and no scene loaded from here. A bookkeeper
/// follows every frame. With ORBIREEL_PICTURES in the environment, every step leaves a screenshot.
class NewPlayerJourney : public SlotFixture {
protected:
    // GoogleTest runs SetUp after the constructor, so the flag is already set when the base
    // fixture sets up.
    NewPlayerJourney() { IsFirstVisit = true; }

    void SetUp() override {
        SlotFixture::SetUp();
        books_.emplace(Server, diary_);
        AfterEachFrame = [this] {
            diary_.CountFrame();
            books_->Follow();
        };
    }

    void TearDown() override {
        // The hook captures this fixture and uses books_, so it goes first and no frame run by the
        // base tear-down can call it.
        AfterEachFrame = nullptr;
        SlotFixture::TearDown();
    }

    static Core::UserController& User() { return *Core::Game().User; }
    static MissionsManager& Missions() { return *Core::Game().MissionsManager; }

    void Look(std::string_view moment) {
        // Returns before the counter moves, so the numbers have no gaps: the first two pictures
        // end in 001-consent and 002-gift.
        if (!std::getenv("ORBIREEL_PICTURES")) return;
        Screenshot(fmt::format("new-player-{:03}-{}", ++pictures_, moment));
    }

    /// Waits for a control, takes in what is around it, and taps it.
    void Press(const WidgetQuery& control, std::string_view moment, double readingSeconds = 1) {
        ASSERT_TRUE(WaitUntil([&] { return bool(CanTap(control)); })) << CanTap(control).message();
        RunFor(readingSeconds);
        Look(moment);
        Tap(control);
    }

    void Arrive() {
        const Json gift = Server.ReadData("gifts.json").at(0);
        // Both sums are taken before the gift is collected; reading the balance later would count
        // the gift twice.
        Gems = User().Gems() + gift.at("Gems").get<int64_t>();
        const int64_t coins = Coins() + gift.at("Coins").get<int64_t>();
        Press("Agree", "consent");
        Press("Collect", "gift");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(User().Gems(), Gems);
    }

    /// Nothing is asked again, and nothing that the player owns has changed.
    void TakeABreak() {
        const auto belongings = [] {
            return std::tuple(UserId(), Coins(), User().Gems(), User().CurrentPlanet(), User().CurrentMission());
        };
        // The tuple stores copies, so it still holds the old values once the game has restarted.
        const auto before = belongings();
        RestartGame();
        EXPECT_EQ(belongings(), before);
        EXPECT_FALSE(Core::PopupManager::CurrentPopup());
        ASSERT_TRUE(books_->IsOpen());
        books_->ExpectStored();
    }

    /// Offers show themselves on the way: this player buys the welcome offer, answers the survey, and turns the
    /// others down.
    void MeetOffers() {
        // Offers open a moment late, and closing one may bring the next, so the search repeats
        // after a second's wait until none is found.
        RunFor(1);
        while (const Ref offer = Engine::FindInScene<Features::BaseBonusOfferPopup>()) {
            if (offer->PromoId == "WelcomeOffer") {
                ASSERT_NO_FATAL_FAILURE(BuyTheWelcomeOffer());
            } else if (const Ref survey = offer.As<Features::FeedbackPopup>()) {
                ASSERT_NO_FATAL_FAILURE(AnswerTheSurvey(*survey));
            } else {
                Look("offer");
                Tap(offer->CloseButton);
            }
            RunFor(1);
        }
    }

    void BuyTheWelcomeOffer() {
        Press("Buy", "welcome-offer");
        Press("StoreSheet/Window/Accept", "store");
        RunFor(2);
        books_->ExpectPurchasesGranted();
        // The offer may hold gems as well, so the expected balance starts afresh from the account;
        // the bookkeeper has checked the purchase just before.
        Gems = User().Gems();
        hasBought_ = true;
    }

    void AnswerTheSurvey(Features::FeedbackPopup& survey) {
        for (const Ref<Features::FeedbackStep>& step : survey.Steps) Press(step->Stars().back(), "survey", 0.3);
        Press("Thanks/Collect", "survey-thanks");
        RunFor(1);
        Gems = User().Gems();
        hasAnswered_ = true;
    }

    /// From the map into the bonus room: the hourly prize machine, played until it has no spin left, and a video
    /// watched to its end.
    void VisitTheBonusRoom() {
        const auto room = [] { return Engine::FindInScene<Features::BonusRoomController>(); };
        Press("Bonus", "map-bonus");
        ASSERT_TRUE(WaitUntil([&] { return bool(room()); }, 10));
        Press("HourlyRow(Clone)/Action", "bonus-room", 1.5);
        ASSERT_TRUE(WaitUntil([] { return bool(Engine::FindInScene<Features::BonusItemController>()); }, 10));
        ASSERT_TRUE(WaitUntil([&] { return bool(CanTap("MainButton/Spin")); }, 10)) << "a new player's prize is due";
        // A respin gives one more spin, which the player takes too.
        for (int spins = 0; spins < 20 && CanTap("MainButton/Spin"); ++spins) {
            const int64_t coins = Coins();
            Press("MainButton/Spin", "prize-machine");
            ASSERT_TRUE(WaitUntil([] { return IsPrizeMachineAtRest(); }, 20));
            RunFor(1);
            EXPECT_GE(Coins(), coins);
        }
        Look("prize-paid");
        Press("ToMap", "prize-machine-left");
        ASSERT_TRUE(WaitUntil([] { return !Engine::FindInScene<Features::BonusItemController>(); }, 10));

        // Leaving the machine can end on the map or in the room, and the button needs pressing
        // again only from the map.
        if (!room()) Press("Bonus", "map-bonus");
        ASSERT_TRUE(WaitUntil([&] { return bool(room()); }, 10));
        const int64_t coins = Coins();
        Press("AdsRow(Clone)/Action", "bonus-room", 1.5);
        RunFor(1 + Platform::DesktopRewardedAds::kLength);
        Look("ad-watched");
        RunFor(1);
        EXPECT_EQ(Coins(), coins + kVideoCoins);
        Press("ToMap", "bonus-room-left");
        RunFor(1);
        Gems = User().Gems();
    }

    void EnterMission(const std::string& slotId, int number) {
        MeetOffers();
        // The trail may already stand open, and then there is no Go to press. Offers can appear
        // over the map as well as over the trail, so both moments are checked.
        if (!HasPopup<MissionsPopup>()) Press("Go", "map", 2);
        MeetOffers();
        ExpectTheTrailAt(number);
        Press("Movable/Play", "trail");
        WaitForSlot(slotId);
        ASSERT_TRUE(Missions().Config());
        EXPECT_EQ(Missions().Config()->Number, number);
        RunFor(1);
        Look("slot");
    }

    /// Every mission before the current one is ticked, and only the current one can be started.
    static void ExpectTheTrailAt(int number) {
        const auto entries = Engine::FindInScene<MissionsPopup>()->Object().FindAllInChildren<MissionItemView>();
        std::string states, expected;
        for (const auto& entry : entries) {
            // The tick is tested first, so a finished mission is D whatever its button does. For
            // missions 1 to 5 with 3 current, the string must be DDCLL.
            states += entry->DoneCheck->IsActive() ? 'D' : entry->Button->IsRunning() ? 'C' : 'L';
        }
        const auto& missions = *Missions().Missions();
        for (const auto& mission : missions)
            expected += mission.Number < number ? 'D' : mission.Number == number ? 'C' : 'L';
        EXPECT_EQ(states, expected) << "the trail at mission " << number;
    }

    void PlayUntil(const std::function<bool()>& isDone) {
        // isDone is asked before each move, so nothing is tapped once the goal is reached. An
        // earlier failed check also ends the loop, without a further message.
        for (int moves = 0; !isDone() && !HasFailure(); ++moves) {
            ASSERT_LT(moves, kMostMovesInAMission) << "stuck in " << Core::SceneController::CurrentSceneName();
            MakeAMove();
            RunFor(kReactionSeconds);
        }
    }

    void BreakOffAndResume(const std::string& slotId, int number) {
        // TimesEntered is a running total, so the goal is relative to it: after 7 earlier spins,
        // play goes on until the count is 9.
        const int spins = TimesEntered(SlotStates::PRE_START) + kSpinsBeforeABreak;
        PlayUntil([&] { return TimesEntered(SlotStates::PRE_START) >= spins; });
        // A lucky spin leads to the wheel or ends the mission, and then there is nothing to break off.
        ASSERT_TRUE(WaitUntil([] { return IsAtRest() || IsCelebrating() || IsAtTheWheel(); }, 300));
        if (IsCelebrating() || IsAtTheWheel()) return;

        // Progress is read at rest: a spin still under way could add to it between here and the
        // restart.
        const double progress = Missions().Model()->Progress();
        Look("midway");
        TakeABreak();
        EnterMission(slotId, number);
        EXPECT_NEAR(Missions().Model()->Progress(), progress, 0.02);  // a timed mission keeps whole seconds
    }

    void HearTheStory(const Json& mission) {
        const Ref<StoryModePopup> story = Engine::FindInScene<StoryModePopup>();
        ASSERT_TRUE(story);
        Press("StoryModePopup", "story-begins", 2);
        // A message absent from the mission data is expected as empty text. The second character's
        // line is read two seconds after the first.
        EXPECT_EQ(story->Char1.Text->Content(), mission.value("Character1Message", ""));
        RunFor(2);
        EXPECT_EQ(story->Char2.Text->Content(), mission.value("Character2Message", ""));
        Press("StoryModePopup", "story-ends", 0);
    }

    void PlayMission(const std::string& slotId, const Json& mission) {
        const int number = mission.at("Number");
        SCOPED_TRACE(fmt::format("mission {}", number));
        ASSERT_NO_FATAL_FAILURE(EnterMission(slotId, number));
        if (BreakIn(number) == Break::Midway) BreakOffAndResume(slotId, number);
        ASSERT_NO_FATAL_FAILURE(PlayUntil(IsCelebrating));

        // The gems are already in the account when the reward popup opens, before Collect is
        // tapped. That is why a restart under the popup, in mission 4, must still find them.
        Gems += mission.at("Gems").get<int64_t>();
        EXPECT_EQ(User().Gems(), Gems);
        if (BreakIn(number) == Break::UnderTheReward) return TakeABreak();

        RunFor(1.5);
        const int64_t coins = Coins();
        Press("Collect", "reward", 0);
        RunToLobby();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Server.Stored(UserId()).at("Gems"), Gems);
        // In mission 8 the restart takes the place of the story, which the player then doesn't
        // hear.
        BreakIn(number) == Break::InTheStory ? TakeABreak() : HearTheStory(mission);
    }

    /// After the last story, once: the journey's end, and then the finished trail.
    void CelebrateTheEnd() {
        ASSERT_TRUE(WaitUntil([] { return HasPopup<JourneyCompletePopup>(); }, 10));
        RunFor(2);
        Look("journey-complete");
        Press("PlayOn", "journey-complete", 0);
        ASSERT_TRUE(WaitUntil([] { return HasPopup<MissionsPopup>(); }, 10));
        EXPECT_FALSE(HasPopup<JourneyCompletePopup>());
        // By now CurrentMission is one past the last, 31 after 30 missions, so each entry numbered
        // up to 30 must show its tick.
        ExpectTheTrailAt(User().CurrentMission());
        Look("the-end");
        Press("Close", "the-end");
    }

    void WatchTheShipFly() {
        // Waits for the flight to appear before waiting for it to go; the second wait alone would
        // pass at once if the ship hadn't started.
        ASSERT_TRUE(WaitUntil([] { return bool(Engine::FindObject("Flight")); }));
        RunFor(1);
        Look("flight");
        ASSERT_TRUE(WaitUntil([] { return !Engine::FindObject("Flight"); }));
    }

    /// What the gift and the rewards add up to; nothing else on the journey gives or takes any.
    int64_t Gems = 0;

private:
    static bool IsCelebrating() { return HasPopup<MissionCompletePopup>(); }
    static bool IsAtTheWheel() { return Core::SceneController::CurrentSceneName().starts_with("BG_"); }
    static bool IsPrizeMachineAtRest() {
        return SlotsEngine::SlotMain::Active() && Slot().StateMachine->IsState(SlotStates::IDLE);
    }
    // SlotMain::Active comes first so that && skips Slot() and Data() while no slot is active.
    // IDLE between two free spins doesn't count as rest.
    static bool IsAtRest() {
        return SlotsEngine::SlotMain::Active() && Slot().StateMachine->IsState(SlotStates::IDLE) &&
               !Data().FreespinModel().IsFreespins;
    }

    /// The player is impatient: a second tap on the spin button stops the reels, which keeps the journey short.
    void MakeAMove() {
        // At most one kind of action a call, in this order: the open shop, the wheel's Collect,
        // then the first control in the list that can be tapped. If none can, nothing happens and
        // PlayUntil tries again 0.3 seconds later.
        if (Engine::FindInScene<View::BuyMenuController>()) return BuyCoinsWhenShort();
        if (IsAtTheWheel() && CanTap("Collect")) return Press("Collect", "wheel");
        for (const char* control : {"MainButton/Spin", "SkipBigWin", "Red/Lit", "Game/Red", "Game/Blue"}) {
            if (CanTap(control)) return Tap(control);
        }
    }

    /// The shop has opened by itself, as it does on about one journey in a hundred.
    void BuyCoinsWhenShort() {
        Press("CoinsPage/Pack5/Shaker/Buy", "out-of-coins");
        Press("StoreSheet/Window/Accept", "store");
        Press("Ok", "thanks");
        Press("Close", "shop");
    }

protected:
    void BuyCoins() {
        const int64_t coins = Coins();
        Press("BuyCoins", "map-at-the-end", 2);
        // Coins.at(0) is taken as the pack behind Pack1, bought on the next line. Its amount is
        // read while the shop is open.
        const int64_t pack = Engine::FindInScene<View::BuyMenuController>()->Coins.at(0)->GetAmount();
        Press("CoinsPage/Pack1/Shaker/Buy", "shop");
        Press("StoreSheet/Window/Accept", "store");
        Press("Ok", "thanks");
        Press("Close", "shop-again");
        EXPECT_EQ(Coins(), coins + pack);
        // The server's copy may lag behind the game's, so up to 60 seconds are allowed for it to
        // catch up.
        EXPECT_TRUE(WaitUntil([&] { return StoredCoins() == Coins(); }, 60));
    }

    /// Both sliders are dragged down, and stay where they were left in the next run.
    void SetTheVolumes() {
        Press("Settings", "map-at-the-end");
        for (const char* slider : {"Sound/Slider", "Music/Slider"}) {
            ASSERT_TRUE(WaitUntil([&] { return bool(CanTap(slider)); }));
            Drag(slider, {-120, 0});
        }
        const float sound = Core::Sound().SfxVolume, music = Core::Sound().MusicVolume();
        // Shows that the drags took effect; equal values after the restart would prove little if
        // the sliders had never moved.
        EXPECT_LT(sound, 0.9f);
        EXPECT_LT(music, 0.9f);
        Press("Close", "settings");
        TakeABreak();
        EXPECT_EQ(Core::Sound().SfxVolume, sound);
        EXPECT_EQ(Core::Sound().MusicVolume(), music);
    }

    /// The rewards of the journey are enough to open the second planet's machine outside it.
    void UnlockTheSecondSlot() {
        const int64_t gems = User().Gems();
        ASSERT_GE(gems, View::FreemodeItem::kPriceInGems);
        Press("FreeMode", "map-at-the-end", 2);
        Press("Service", "free-mode");
        EXPECT_EQ(User().Gems(), gems - View::FreemodeItem::kPriceInGems);
        Press("Service", "free-mode-unlocked");
        WaitForSlot("2_Service");
        TakeABreak();
        EXPECT_TRUE(Core::Contains(User().OpenSlots(), "2_Service"));
    }

    // Declared before books_, which is built from it: members are destroyed in reverse order, so
    // the diary outlives the bookkeeper.
    Diary diary_;
    std::optional<Bookkeeper> books_;
    bool hasBought_ = false;
    bool hasAnswered_ = false;

private:
    static constexpr int64_t kVideoCoins = 100'000;

    int pictures_ = 0;
};

TEST_F(NewPlayerJourney, LeadsThroughEveryMissionOfEveryPlanetToTheJourneysEnd) {
    ASSERT_NO_FATAL_FAILURE(Arrive());

    int played = 0;
    for (const Json& planet : Server.ReadData("planets.json")) {
        const std::string id = planet.at("Id");
        // The flight leads from one planet to the next, so there is none to watch before the
        // first.
        if (played > 0) WatchTheShipFly();
        if (id == "2_Service") ASSERT_NO_FATAL_FAILURE(VisitTheBonusRoom());
        for (const Json& mission : Server.ReadData("missions/" + id + ".json")) {
            ASSERT_EQ(User().CurrentPlanet(), id);
            PlayMission(planet.at("Slot"), mission);
            // PlayMission can return early after a failure; this check stops the journey there, on
            // non-fatal failures too.
            ASSERT_FALSE(HasFailure());
            // Missions are counted across planets: after the first, played is 1 and the current
            // mission must be 2.
            EXPECT_EQ(User().CurrentMission(), ++played + 1);
        }
    }
    EXPECT_EQ(played, 30);
    EXPECT_TRUE(hasBought_) << "the welcome offer showed itself";
    EXPECT_TRUE(hasAnswered_) << "the survey showed itself";
    ASSERT_NO_FATAL_FAILURE(CelebrateTheEnd());

    TakeABreak();
    RunFor(3);
    EXPECT_FALSE(HasPopup<JourneyCompletePopup>()) << "the end is celebrated once";
    books_->ExpectStored();
    EXPECT_EQ(StoredCoins(), Coins());
    EXPECT_EQ(Server.Requests("api/register").size(), 1u);

    ASSERT_NO_FATAL_FAILURE(BuyCoins());
    ASSERT_NO_FATAL_FAILURE(SetTheVolumes());
    ASSERT_NO_FATAL_FAILURE(UnlockTheSecondSlot());
}

}  // namespace
}  // namespace Testing
