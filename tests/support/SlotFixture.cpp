/*
 * Plays a slot through its buttons and keeps books of its own beside the game. With each slot
 * scene that loads, it subscribes to the slot's state machine, records the states entered, and
 * prices each window that lands from the server's machine data. TapSpin takes the bet from Ledger,
 * and Settle adds the priced wins and compares the sum with the game's coins. A change of coins
 * that bypasses these methods must be entered in Ledger too, or the next Settle fails.
 */
#include "support/SlotFixture.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "core/scenes/LoadScene.h"
#include "engine/content/Scenes.h"
#include "engine/text/Text.h"
#include "server/account/UserController.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "support/Appraiser.h"
#include "util/prefs/IPlayerPrefs.h"
#include "util/prefs/PlayerPrefsConst.h"

namespace Testing {
namespace {

using Json = TestServer::Json;

// A paytable entry lists the longest run first. Icon 1 has 300, 30, 3, so three of them on a line
// at 1,000 coins pay 3 x 1,000 = 3,000.
constexpr char kFixtureMachine[] = R"({
  "Reels": [3, 3, 3, 3, 3], "ReelsFreespins": [3, 3, 3, 3, 3], "BigWinMult": 100, "FreespinCount": [3, 2],
  "PaylineMap": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1], [2, 2, 2, 2, 2]],
  "Paytable": {"0": [900, 90, 9], "1": [300, 30, 3], "2": [299, 40, 4], "3": [50, 20, 5], "7": [70, 70, 7, 0, 0]},
  "AdditionalConfig": {
    "SpecialIcons": {"ScatterIcons": [7], "BonusIcons": [101],
                     "FreespinIcons": {"List": [110], "Count": 3, "OnOneReel": true}},
    "Bonus": {"Mult": [4, 4], "EndCondition": [0, 0]}}
})";

}  // namespace

// Takes the window as it looks on screen, row by row, and turns it into reels: {{1, 2}, {3, 4}}
// becomes the reels {1, 3} and {2, 4}. There must be at least one row, and no row may be shorter
// than the first.
ReelMatrix Rows(std::initializer_list<std::initializer_list<int>> rows) {
    ReelMatrix window;
    for (size_t reel = 0; reel < rows.begin()->size(); ++reel) {
        std::vector<int> column;
        for (const auto& row : rows) column.push_back(row.begin()[reel]);
        window.AddReel(column);
    }
    return window;
}

ReelMatrix LosingWindow(int rows) {
    // The first two reels share no icon.
    if (rows == 4) return Rows({{1, 5, 2, 6, 3}, {2, 6, 3, 7, 4}, {3, 7, 4, 8, 1}, {4, 8, 1, 5, 2}});
    // Serves every row count but 4. The first reel holds 1, 2, 3 and the second 4, 5, 6, so a line
    // counted from the left ends after one icon.
    return Rows({{1, 4, 2, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 1, 4, 2}});
}

void SlotFixture::SetUp() {
    LobbyFixture::SetUp();
    Ledger = Coins();
}

void SlotFixture::StartEngine() {
    LobbyFixture::StartEngine();
    // The fixture outlives every run.
    Engine::Service<Engine::Scenes>().SceneLoaded.Add(Unowned([this](const std::string&) { WatchSlot(); }));
}

// Runs after every scene load and passes over those that are not a slot.
void SlotFixture::WatchSlot() {
    if (!Core::SceneController::IsOnSlotScene() || !SlotsEngine::SlotMain::Active()) return;

    const std::string& slotId = Data().SlotModel->SlotId;
    // Read from the server at each load, so the pricing follows whatever a test has edited there
    // before opening the slot.
    machine_ = Server.ReadData("slots/" + slotId + ".json");
    // Goes through the enumerators by reflection, so a state added to the described enum is
    // recorded without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SlotStates>>([this](auto described) {
        const SlotStates state = described.value;
        Slot().StateMachine->Subscribe(state, Unowned([this, state] { entered_.push_back(state); }));
    });
    Slot().StateMachine->Subscribe(SlotStates::PRE_WIN_ANIMATION, Unowned([this] { BookWindow(); }));
}

void SlotFixture::BookWindow() {
    const ReelMatrix landed = IconsOnReels();
    ReelMatrix computed = Data().SpinResult.GetCurrentStep()->Reels;
    // A locked reel has no computed icons, and keeps those it had.
    landed.ForEachCell([&](SlotsEngine::SlotIconPosition cell, int icon) {
        // Copies the landed icon into the computed window, so that the comparison below judges
        // only the reels that were free to spin.
        if (Data().UserData->LockedReels().at(cell.ReelId) == 1) computed.At(cell.ReelId, cell.Position) = icon;
    });
    EXPECT_EQ(landed.ToString(), computed.ToString());
    // A prize machine has no paytable: its prizes are printed on its icons.
    if (machine_.value("Paytable", Json::object()).empty()) return;
    // Locked win lines stay for the next step, whose lines include them: that step's price replaces this one's.
    const int64_t price = Appraiser(machine_, ShownBet()).Price(landed);
    // With locked lines, steps priced 3,000 and then 5,000 add 3,000 + (5,000 - 3,000) = 5,000;
    // without them they add 8,000. The first step of a spin replaces nothing, as stepPrice_ still
    // holds the price of an earlier spin.
    const bool replacesStep = Data().SpinResult.CurrentStep > 0 && LocksWinLines();
    landedWin_ += price - (replacesStep ? stepPrice_ : 0);
    stepPrice_ = price;
}

bool SlotFixture::LocksWinLines() const {
    // A machine that lacks either key yields an empty list, and so locks nothing.
    const Json mechanics = machine_.value("AdditionalConfig", Json::object()).value("SpecialMechanics", Json::array());
    return std::ranges::find(mechanics, "LockWinLines") != mechanics.end();
}

// Coming and going

void SlotFixture::OpenSlot(const std::string& slotId) {
    Core::LoadScene::Slot(slotId);
    WaitForSlot(slotId);
}

void SlotFixture::WaitForSlot(const std::string& slotId) {
    ASSERT_TRUE(WaitForScene("Slot_" + slotId));
    ASSERT_TRUE(SlotsEngine::SlotMain::Active());
}

void SlotFixture::LeaveSlot() {
    Core::LoadScene::Lobby();
    RunToLobby();
}

void SlotFixture::AddFixtureMachine(const Json& patch, const std::string& slotId) {
    Server.EditData("slots/" + slotId + ".json", [&](Json& machine) {
        machine = Json::parse(kFixtureMachine);
        machine["Id"] = machine["SlotId"] = slotId;
        machine["PaylineMapFreespins"] = machine["PaylineMap"];
        // Left to themselves, these reels never win.
        machine["ReelMap"] = machine["ReelMapFreespins"] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
        // The patch comes last and can override everything above. Objects merge key by key, arrays
        // are replaced whole, and null removes a key. PaylineMapFreespins was copied before, so a
        // patch of PaylineMap alone leaves it as it was.
        machine.merge_patch(patch);
    });
    Server.EditData("bets.json", [&](Json& bets) { bets[slotId] = {{"Bets", {1, 5, 20}}, {"DefaultBetId", 0}}; });
}

// Playing

void SlotFixture::ForceReels(const Windows& windows) {
    std::string text;
    for (const ReelMatrix& window : windows) {
        std::vector<std::span<const int>> reels;
        for (int reel = 0; reel < window.ReelCount(); ++reel) reels.push_back(window[reel]);
        // Each window becomes a nested list with a semicolon behind it, reel by reel: two reels of
        // three rows give [[1, 2, 3], [4, 5, 6]];
        text += fmt::format("{};", reels);
    }
    Data().SetCheatReels(text);
}

void SlotFixture::TapSpin() {
    // The bet is read before the tap, while the field still shows what this spin will cost.
    Ledger -= ShownBet();
    Tap("MainButton/Spin");
}

// For a spin that begins without a tap, such as a free spin: Ledger pays no bet here.
void SlotFixture::AwaitSpin(const Windows& windows) {
    ForceReels(windows);
    ASSERT_TRUE(WaitForState(SlotStates::PRE_START));
}

int64_t SlotFixture::Play(const Windows& windows) {
    ForceReels(windows);
    TapSpin();
    return Settle();
}

// Returns the win as priced from the landed windows, not a figure reported by the game. A failed
// expectation does not stop it, so the caller still gets the win.
int64_t SlotFixture::Settle() {
    EXPECT_TRUE(WaitForRest());
    const int64_t win = TakeLandedWin();
    Ledger += win;
    EXPECT_EQ(Coins(), Ledger);
    return win;
}

testing::AssertionResult SlotFixture::WaitForState(SlotStates state, double seconds) {
    // Only an entry after this call counts. A state that the slot is already in must be entered
    // once more, so call this before the step that leads there.
    const int before = TimesEntered(state);
    return WaitUntil([&] { return TimesEntered(state) > before; }, seconds)
           << ": waiting for " << Engine::EnumName(state);
}

testing::AssertionResult SlotFixture::WaitForRest(double seconds) {
    // At rest for two frames running, as it passes through that state between free spins too.
    int framesAtRest = 0;
    const auto hasSettled = [&] {
        const bool isIdle = SlotsEngine::SlotMain::Active() && Slot().StateMachine->IsState(SlotStates::IDLE);
        // Any frame in another state sets the count back to 0; the wait ends when it reaches 3.
        framesAtRest = isIdle ? framesAtRest + 1 : 0;
        return framesAtRest > 2;
    };
    return WaitUntil(hasSettled, seconds)
           << ": last in " << (entered_.empty() ? "" : Engine::EnumName(entered_.back()));
}

int SlotFixture::TimesEntered(SlotStates state) const {
    return static_cast<int>(std::ranges::count(entered_, state));
}

ReelMatrix SlotFixture::IconsOnReels() {
    ReelMatrix window;
    for (const Ref<SlotsEngine::BaseReel>& reel : Slot().ReelGroup->Reels) {
        std::vector<int> column;
        for (int row = 0; row < reel->IconCount; ++row) {
            const auto icon = reel->GetIconAtIndex(row);
            // An empty place becomes -1 rather than being left out, which keeps the icons below it
            // in their rows.
            column.push_back(icon ? icon->IconId() : -1);
        }
        window.AddReel(column);
    }
    return window;
}

// The books

int64_t SlotFixture::ShownBet() {
    std::string digits = Hud().BetField->Content();
    // The field groups its digits, so "3,000" must lose the comma; std::stoll would stop there and
    // return 3.
    std::erase(digits, ',');
    return std::stoll(digits);
}

int64_t SlotFixture::Coins() {
    return Core::Game().User->Coins();
}

void SlotFixture::SetCoins(int64_t coins) {
    // Ledger moves along with the game's coins, so that the next Settle starts from equal sums.
    Ledger = coins;
    Core::Game().User->SetCoins(coins);
}

std::string SlotFixture::UserId() {
    return Core::Game().PlayerPrefsManager->GetString(Core::PlayerPrefsConst::UID, "");
}

int64_t SlotFixture::StoredCoins() const {
    return Server.Stored(UserId()).at("Coins");
}

SlotFixture::Json SlotFixture::StoredFreespins(const std::string& slotId) const {
    // The record holds the free spins as JSON text within JSON, hence the second parse. A record
    // without them gives an empty object.
    return Json::parse(Server.Stored(UserId(), TestServer::Kind::Slot, slotId).value("FsData", "{}"));
}

void SlotFixture::PresetFreespins(const std::string& slotId, const Json& freespins) {
    Server.Client(UserId()).Post("api/user-slot-data", {{"SlotId", slotId}});  // makes the record
    // Stored as text through dump, the form that StoredFreespins parses.
    Server.Preset({UserId(), TestServer::Kind::Slot, slotId}, {{"FsData", freespins.dump()}});
}

}  // namespace Testing
