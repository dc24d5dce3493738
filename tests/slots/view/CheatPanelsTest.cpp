#include "core/GameConfig.h"
#include "engine/draw/Screen.h"
#include "features/missions/MissionsManager.h"
#include "server/account/UserController.h"
#include "slots/view/cheats/MainCheatPanel.h"
#include "slots/view/cheats/MissionCheatPanel.h"
#include "slots/view/cheats/SlotCheatPanel.h"
#include "support/SlotFixture.h"

namespace {

using namespace SlotsEngine;
using Core::Game;

class CheatPanels : public Testing::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        if (!Core::GameConfig::DebugVersion) GTEST_SKIP() << "An ordinary player gets no panels";
    }

    /// The control that lies `down` panel units below the panel's first button.
    template <class Panel>
    void Press(float down) {
        Step(2);
        const Ref<Panel> panel = Engine::FindInScene<Panel>();
        const float scale = Engine::Screen::Size().y / 350;
        const Engine::Vec2 point((panel->PositionX + (Core::GameConfig::FoldCheats() ? 40 : 25)) * scale,
                                 Engine::Screen::Size().y - panel->PositionY - (down + 7) * scale);
        Send(Engine::PointerMoved{point});
        Send(Engine::PointerPressed{point});
        Send(Engine::PointerReleased{point});
        Step();
    }
};

TEST_F(CheatPanels, TheMainPanelMovesMoneyButNeverBelowZero) {
    constexpr float kAddCoins = 71, kTakeCoins = 88, kAddGems = 105, kTakeGems = 122;
    Core::GameConfig::SetFoldCheats(false);
    Game().User->SetCoins(4'000'000);
    Game().User->SetGems(4'999);

    Press<MainCheatPanel>(kAddCoins);
    EXPECT_EQ(Coins(), 14'000'000);
    Screenshot("cheats-lobby");
    Press<MainCheatPanel>(kTakeCoins);
    Press<MainCheatPanel>(kTakeCoins);
    EXPECT_EQ(Coins(), 0);
    Press<MainCheatPanel>(kTakeGems);
    Press<MainCheatPanel>(kAddGems);
    EXPECT_EQ(Game().User->Gems(), 5'000);

    Press<MainCheatPanel>(0);
    EXPECT_TRUE(Core::GameConfig::FoldCheats());
    Press<MainCheatPanel>(0);
    EXPECT_FALSE(Core::GameConfig::FoldCheats());
}

TEST_F(CheatPanels, NewUserLeavesTheAccountBehind) {
    constexpr float kNewUser = 37;
    const std::string before = UserId();
    Core::GameConfig::SetFoldCheats(false);
    Press<MainCheatPanel>(kNewUser);
    RunToLobby();
    EXPECT_NE(UserId(), before);
}

TEST_F(CheatPanels, TheMissionPanelJumpsToAPlanetAndBackAndToAMission) {
    constexpr float kSetMission = 17, kMissionField = 34, kFirstPlanet = 52, kSecondPlanet = 69;
    const auto& missions = *Game().MissionsManager;
    Core::GameConfig::SetFoldCheats(false);

    for (const auto& [button, index] : {std::pair(kSecondPlanet, 1), {kFirstPlanet, 0}}) {
        Press<MissionCheatPanel>(button);
        RunFor(10);
        const Core::PlanetConfig& planet = missions.Planets.at(index);
        EXPECT_EQ(Game().User->CurrentPlanet(), planet.Id);
        EXPECT_EQ(Game().User->CurrentMission(), planet.Missions.front());
        EXPECT_TRUE(missions.GetConfigById(planet.Missions.back()));
    }

    Press<MissionCheatPanel>(kMissionField);
    PressKey(Engine::Key::Backspace);
    Send(Engine::TextTyped{"3"});
    Press<MissionCheatPanel>(kSetMission);
    RunFor(1);
    EXPECT_EQ(Server.Stored(UserId()).at("CurrentMission"), 3);
    EXPECT_EQ(Server.Stored(UserId(), Testing::TestServer::Kind::Mission, "3").at("Progress"), 0);
}

TEST_F(CheatPanels, TypedReelsAreForcedUnlessTheyCannotBeReadOrDoNotFit) {
    constexpr float kField = 30, kClear = 60, kSwitch = 77, kSkip = 94;
    OpenSlot("1_Vivudar");
    ASSERT_TRUE(WaitForRest());
    Press<SlotCheatPanel>(0);
    const auto spinWith = [&](const std::string& text) {
        Press<SlotCheatPanel>(kClear);
        Press<SlotCheatPanel>(kField);
        Send(Engine::TextTyped{text});
        Hover("MainButton/Spin");
        TapSpin();
        EXPECT_TRUE(WaitForRest()) << text;
    };

    Log.ExpectError("ReelMatrix");
    for (const char* unusable : {"[[1,2,3],[4,5", "[[1,2,3]]", "[[1,2],[1,2],[1,2],[1,2],[1,2]]", "[[1,2,\"x\"]]"}) {
        spinWith(unusable);
        EXPECT_TRUE(Data().CheatReels(false).empty()) << unusable;
    }
    spinWith("[[1,2,3],[4,5,6],[2,3,1],[5,6,4],[3,1,2]]");
    EXPECT_EQ(IconsOnReels(), Testing::LosingWindow());

    Data().FreespinModel().SetFreespins(5);
    Press<SlotCheatPanel>(kSwitch);
    EXPECT_FALSE(Data().IsCheatReels());
    Screenshot("cheats-slot");
    Press<SlotCheatPanel>(kSkip);
    EXPECT_EQ(Data().FreespinModel().Freespins(), 0);
}

}  // namespace
