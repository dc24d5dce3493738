/*
 * Fills the base panel with one button per row of a command table and runs the function of the row
 * that was clicked. The commands work on the global Game() objects and keep no state in the panel.
 * Those that change the login or the files end by reloading the lobby.
 */
#include "slots/view/cheats/MainCheatPanel.h"

#include "assets/AssetBundlesManager.h"
#include "core/GameCore.h"
#include "core/scenes/LoadScene.h"
#include "engine/draw/Screen.h"
#include "server/account/UserController.h"
#include "util/files/FileSystemApi.h"
#include "util/prefs/IPlayerPrefs.h"

namespace SlotsEngine {
namespace {

using Core::FileSystemApi;
using Core::Game;

constexpr Engine::Vec2 kPanelSize{80, 160};
constexpr int64_t kCoinsStep = 10'000'000;
constexpr int64_t kGemsStep = 5'000;

void NewUser() {
    Game().PlayerPrefsManager->DeleteKey(Core::PlayerPrefsConst::GDPR);
    Game().PlayerPrefsManager->DeleteKey(Core::PlayerPrefsConst::UID);
    Core::LoadScene::ReloadLobby();
}

void DeleteAssets() {
    // Loads are stopped before the folder goes, so that none is still writing into it.
    Game().AssetBundles->StopAllLoad();
    const std::string folder = FileSystemApi::GetMainPath() + "files";
    if (FileSystemApi::DirectoryExists(folder)) FileSystemApi::DirectoryDelete(folder, true);
    Core::LoadScene::ReloadLobby();
}

void AddCoins(int64_t amount) {
    // The balance stops at zero: taking 10,000,000 from 4,000,000 leaves 0. AddGems does the same.
    Game().User->SetCoins(std::max<int64_t>(Game().User->Coins() + amount, 0));
}

void AddGems(int64_t amount) {
    Game().User->SetGems(std::max<int64_t>(Game().User->Gems() + amount, 0));
}

struct Command {
    std::string_view Text;
    void (*Run)();
};

// A new row is enough to get a new button, but the panel's height is fixed. "Hide Cheats" and
// these seven take 8 * 14 + 8 * 3 = 136 of its 160 units.
constexpr Command kCommands[] = {
    {"Relogin", Core::LoadScene::ReloadLobby},
    {"New User", NewUser},
    {"Delete Assets", DeleteAssets},
    {"+10M Coins", [] { AddCoins(kCoinsStep); }},
    {"-10M Coins", [] { AddCoins(-kCoinsStep); }},
    {"+5K Gems", [] { AddGems(kGemsStep); }},
    {"-5K Gems", [] { AddGems(-kGemsStep); }},
};

}  // namespace

void MainCheatPanel::OnStart() {
    IsActive = Core::GameCore::Active();
    PanelWidth = kPanelSize.x;
    PanelHeight = kPanelSize.y;
}

bool MainCheatPanel::DrawInspector() {
    // Puts the left edge at the middle of the screen. It is set every frame, before the base draws
    // the box, so it follows a change of screen size.
    PositionX = Engine::Screen::Size().x / CurrentScale() / 2;
    if (!BaseCheatPanel::DrawInspector()) return false;

    for (const Command& command : kCommands) {
        Space();
        if (PlaceButton(command.Text)) command.Run();
    }
    return true;
}

}  // namespace SlotsEngine
