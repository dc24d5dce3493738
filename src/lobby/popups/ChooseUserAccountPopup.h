#pragma once

#include <string>

#include "core/popups/AbstractPopup.h"
#include "util/time/TimeUtils.h"

namespace Core {
class UserModel;
}
namespace Engine {
class Text;
}

namespace View {

/// Shows two accounts side by side, and tells which one the player keeps. It stays open after that.
class ChooseUserAccountPopup final : public Core::AbstractPopup {
public:
    using OnChosen = Callback<void(const std::string& userId)>;

    /// `m1` goes on the left.
    void Show(const Core::UserModel& m1, const Core::UserModel& m2, const OnChosen& callback);

    static Core::LocalTime UnixTimeStampToDateTime(double unixTimeStamp);

    /// It has been closed, or has gone with its scene.
    Event<> OnGone;

    Ref<Engine::Text> User1LastLogin, User2LastLogin;
    Ref<Engine::Text> User1Coin, User2Coin;
    Ref<Engine::Text> User1Gem, User2Gem;
    Ref<Engine::Text> User1Mission, User2Mission;
    Ref<Engine::Button> User1Button, User2Button;

private:
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(ChooseUserAccountPopup, (Core::AbstractPopup),
                         (User1LastLogin, User2LastLogin, User1Coin, User2Coin, User1Gem, User2Gem, User1Mission,
                          User2Mission, User1Button, User2Button),
                         (), ())
};

}  // namespace View
