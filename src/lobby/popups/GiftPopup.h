#pragma once

#include <memory>
#include <string>

#include "core/popups/AbstractPopup.h"

namespace Core {
class CollectReward;
class GiftModel;
}  // namespace Core
namespace Engine {
class Text;
}

namespace View {

/// Shows a present and its message. It holds one at a time: showing another replaces it, uncollected.
class GiftPopup final : public Core::AbstractPopup {
public:
    /// A gift from the server, which OK collects.
    void Show(std::shared_ptr<Core::GiftModel> gift);
    /// A reward that has been granted already; OK only closes.
    void ShowAsRewardPopup(std::string message, const Core::CollectReward& reward);

    /// Credits the gift, once, and opens its link. The popup closes when the server has the new balance.
    void ApplyReward();
    void Close() { ClosePopup(false); }

    /// Once the server has the balance with the gift in it.
    Event<> OnCollected;

    Ref<Engine::Text> Message;
    Ref<Engine::Text> Gift;

private:
    void OnCreate() override;
    void OnOk();

    std::shared_ptr<Core::GiftModel> giftData_;  // null while it shows a reward
    bool storing_ = false;                       // a collected gift's balance is on its way to the server

    BOOST_DESCRIBE_CLASS(GiftPopup, (Core::AbstractPopup), (Message, Gift), (), ())
};

}  // namespace View
