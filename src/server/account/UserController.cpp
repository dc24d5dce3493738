/*
 * Pays from the wallet, opens slots and switches accounts, reporting a lack of money through
 * callbacks and events.
 */
#include "server/account/UserController.h"

#include "core/GameCore.h"
#include "util/prefs/IPlayerPrefs.h"

namespace Core {

UserController::UserController() : Splits(Vornix::JSON::Parse(R"({"worldAcceleration": 2})")) {}

void UserController::SpendCoins(int64_t price, const Callback<void()>& success, const Callback<void()>& lackOfMoney) {
    // A price equal to the balance can be paid: 100 coins less 100 leaves 0.
    if (Coins() < price) {
        lackOfMoney();
        return LowOnCoinsDefault.Raise();
    }
    SetCoins(Coins() - price);
    // Runs after the deduction, so it sees the reduced balance.
    success();
}

void UserController::SpendGems(int64_t price, const Callback<void()>& success, const Callback<void()>& lackOfMoney) {
    if (Gems() < price) return lackOfMoney.IsEmpty() ? LowOnGemsDefault.Raise() : lackOfMoney();
    SetGems(Gems() - price);
    success();
}

void UserController::AddOpenSlot(std::string slot) {
    OpenSlots().Add(std::move(slot));
    SyncForce();
}

void UserController::ChangeId(const std::string& id) {
    SyncState.EnableSync = false;
    Game().PlayerPrefsManager->SetString(PlayerPrefsConst::UID, id);
    // Saved before Relogin, because LoadAllData looks for the stored id to choose between login
    // and registration.
    Game().PlayerPrefsManager->Save();
    Game().Relogin();
}

}  // namespace Core
