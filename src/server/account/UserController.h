#pragma once

#include "server/account/UserModel.h"
#include "util/json/JSONNode.h"

namespace Core {

/// The player, as the whole game reaches them through `Game().User`: the account and its wallet.
class UserController final : public UserModel {
public:
    UserController();

    /// With too few coins, `lackOfMoney` runs and then `LowOnCoinsDefault` too.
    void SpendCoins(int64_t price, const Callback<void()>& success = {}, const Callback<void()>& lackOfMoney = {});
    /// With too few gems, `lackOfMoney` runs instead of `LowOnGemsDefault`.
    void SpendGems(int64_t price, const Callback<void()>& success = {}, const Callback<void()>& lackOfMoney = {});

    /// The server learns of it at once.
    void AddOpenSlot(std::string slot);
    /// Moves this device to another account and starts the game again. Unsent changes of this one stay unsent, but for
    /// what the relogin forces out (the shooter's win), which reaches this account before the other's login.
    void ChangeId(const std::string& id);

    Event<> LowOnCoinsDefault;
    Event<> LowOnGemsDefault;
    /// Feature switches.
    Vornix::JSONNode Splits;

private:
    BOOST_DESCRIBE_CLASS(UserController, (UserModel), (), (), ())
};

}  // namespace Core
