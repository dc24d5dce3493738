#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "server/account/AppSettings.h"

namespace Core {

class FreePurchasesModel;
class GiftModel;
class UserController;
struct UserLoginModel;

/// Logs the player in at start-up, keeps what the answer brings and hands the rest to its owners.
class ServerManager : public Engine::Tracked {
public:
    /// Every player has it open.
    static constexpr char kFirstSlot[] = "1_Vivudar";

    using Gifts = std::vector<std::shared_ptr<GiftModel>>;

    /// Queues the login, or the registration, and the fetch of the free-purchase counts as preload actions.
    void LoadAllData();

    const AppSettings& Settings() const { return settings_; }
    /// Promo ids of the account's features and offers.
    const std::vector<std::string>& AvailableOffers() const { return availableOffers_; }
    const std::vector<std::string>& AvailableSlots() const { return availableSlots_; }
    /// Null until it has arrived.
    const std::shared_ptr<FreePurchasesModel>& FreePurchases() const { return freePurchases_; }

    /// Not yet collected, the earliest first.
    Gifts AvailableGifts;
    /// Collected, but the server has not confirmed that yet.
    Gifts OldGifts;

private:
    void LoginUser(const std::shared_ptr<UserLoginModel>& answer);
    void TakeGifts(Gifts gifts);
    void TakeUser(const std::shared_ptr<UserController>& user);
    void LoadFeatures() const;
    void UpdatePurchases(std::shared_ptr<FreePurchasesModel> model);

    AppSettings settings_;
    std::vector<std::string> availableOffers_;
    std::vector<std::string> availableSlots_;
    std::shared_ptr<FreePurchasesModel> freePurchases_;
};

}  // namespace Core
