/*
 * Fills both accounts' columns through one shared lambda, and turns a click on either button into
 * a callback with that account's id.
 */
#include "lobby/popups/ChooseUserAccountPopup.h"

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "server/account/UserModel.h"
#include "util/text/StringUtils.h"

namespace View {

using Engine::Text;

void ChooseUserAccountPopup::Show(const Core::UserModel& m1, const Core::UserModel& m2, const OnChosen& callback) {
    const auto fill = [&](const Core::UserModel& user, Text& lastLogin, Text& coins, Text& gems, Text& mission,
                          Engine::Button& button) {
        lastLogin.SetText(Core::StringUtils::ToDateTime(user.LastLoginTime));
        coins.SetText(std::to_string(user.Coins()));
        gems.SetText(std::to_string(user.Gems()));
        mission.SetText(std::to_string(user.CurrentMission()));
        button.OnDown.AddOnce(ClickSound);
        // Handlers of an earlier Show go first, or one click would also report the account shown
        // before.
        button.OnClick.Clear();
        // The handler holds its own copies of the callback and the id, so it does not need the
        // user model to outlive this call. An account without an id reports an empty string.
        button.OnClick.Add(Unowned([callback, id = user.Id.value_or("")] { callback(id); }));
    };
    fill(m1, *User1LastLogin, *User1Coin, *User1Gem, *User1Mission, *User1Button);
    fill(m2, *User2LastLogin, *User2Coin, *User2Gem, *User2Mission, *User2Button);
}

Core::LocalTime ChooseUserAccountPopup::UnixTimeStampToDateTime(double unixTimeStamp) {
    return Core::TimeUtils::ToLocalTime(Core::TimeUtils::GetDateTimeUTC(unixTimeStamp));
}

void ChooseUserAccountPopup::OnDestroy() {
    OnGone.Raise();
    AbstractPopup::OnDestroy();
}

}  // namespace View
