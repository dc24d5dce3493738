#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "support/Diary.h"
#include "support/SlotFixture.h"

namespace Core {
class PriceModel;
class ServerConnector;
class UserController;
}  // namespace Core

namespace SlotsEngine {
class LevelController;
}

namespace Testing {

/// Keeps a ledger of the player's coins and gems beside a running game, and fails the test in the frame in which the
/// two differ.
///
/// It learns from the game only what has happened: a spin began, a window landed, a gift was taken. What that is worth,
/// and whether it was due at all, it works out from the server's data and its own records. Every login opens the books
/// anew from what the server has stored.
class Bookkeeper : public Engine::Tracked {
public:
    Bookkeeper(const TestServer& server, Diary& diary);

    /// Call after every frame.
    void Follow();

    /// Fails the test unless the server holds the ledger's coins and gems.
    void ExpectStored() const;
    /// Fails the test if the server has heard of a purchase of this account whose grant it does not hold, unless this
    /// login has granted it.
    void ExpectPurchasesGranted() const;

    /// A player is logged in.
    bool IsOpen() const { return static_cast<bool>(user_); }
    int64_t Coins() const { return coins_; }
    /// Over all logins: the spins begun, and those of them that were paid for.
    int64_t Spins() const { return spins_; }
    int64_t PaidSpins() const { return paidSpins_; }
    /// A spin of the slot on screen has won a bonus game whose scene has not opened yet.
    bool IsBonusGameWaiting() const { return visit_.HasWonBonus; }
    /// The meteor shooter is being played, or a rewarded video plays.
    bool IsShooterFlying() const { return shooter_.Level && !shooter_.HasEnded; }
    bool IsVideoPlaying() const { return adWatcher_.has_value(); }
    /// Over all logins: the shooters entered and the videos shown.
    int ShootersAndVideos() const { return shootersAndVideos_; }

private:
    using Json = TestServer::Json;

    /// Free spins, running or waiting.
    struct Series {
        int SpinsLeft = 0;  // or -1, without a limit
        int64_t Bet = 0;
        int64_t Win = 0;
    };

    /// What is known of the slot that was opened last.
    struct Visit {
        Ref<Engine::Tracked> StateMachine;
        std::string SlotId;
        std::string Record;  // the server's key; mission play has free spins of its own
        bool IsBetFree = false;
        bool LocksWinLines = false;

        int64_t Bet = 0;
        bool IsFreespin = false;
        int64_t LineWin = 0;       // of the window that landed last
        int64_t ShownLineWin = 0;  // of the spin's steps so far, where a step's lines include those before it
        int FreespinsWon = 0;
        bool HasWonBonus = false;          // at the spin's end, and owed until its scene opens
        bool IsBonusOnRecord = false;      // from the moment the spin that wins it is computed
        int64_t BonusWin = 0;              // what its draws pay, read as it was computed
        int MeterPoints = 0;               // at the spin's start
        std::vector<bool> OpenPrizeReels;  // likewise
    };

    /// The meteor shooter that is being played, as last seen.
    struct Shooter {
        Ref<SlotsEngine::LevelController> Level;
        int64_t Bet = 0;       // the total bet that its rewards are shares of
        int64_t Win = 0;       // the running win
        int64_t Credited = 0;  // of that, what the coins have received
        bool HasEnded = false;
    };

    /// The player's standing with an hourly prize machine.
    struct Bonus {
        int64_t UnlockPrice = 0;
        int CooldownEnd = 0;  // Unix seconds
        bool IsRespinDue = false;
        Ref<Engine::Tracked> Strategy;  // whose unlocks are followed in this login
    };

    /// What a login that has ended within the run still sends: the wallet that a shooter forces out as its scene goes,
    /// and the reward of a video that plays on, both for the account of that login.
    struct EndedLogin {
        std::string UserId;
        int64_t Coins = 0;
        int64_t Gems = 0;
        size_t FirstRequest = 0;  // that the server received in the login
        Json OpenedWith;          // the coins and gems that it read
        bool IsWalletForced = false;
        bool IsVideoPlaying = false;
        bool IsBooksOpenAgain = false;
    };

    void OpenBooks();
    void EndLogin();
    void ExpectEndedLoginSent();
    void ReadStoredSeries();
    void Book(const std::string& what, int64_t coins, int64_t gems = 0);
    void Compare();

    // The slots
    void FollowSlot();
    void BeginSpin();
    void Land();
    void ShowWin(int64_t win);
    bool EndsUnlimitedSeries(const ReelMatrix& window) const;
    void EndLastStep();
    void EndSpin();
    void PayShownWin();
    void EndSeries();
    void PaySeries();
    void FollowBonusGame();
    int64_t DrawBonusGame(const std::string& slotId, int64_t totalBet) const;
    void FollowSpin();
    void UnloadSlot();
    void ReadOwedBonusGames();
    void FollowOwedBonusGames();
    static std::string BonusGameStreamsOnDisk();
    static bool LocksWinLines(const Json& machine);
    void FollowShooter();
    void EndShooter();

    // The bonus room
    void FollowPrizeMachine(SlotsEngine::SlotStateMachine& machine, const std::string& slotId);
    void BeginPrizeSpin();
    void PayPrize();
    std::vector<bool> OpenPrizeReels() const;
    void FollowBonuses();
    Bonus StartBonus(const std::string& promoId) const;
    void Unlocked(const std::string& promoId);
    void FollowAds();
    void AdShown(const std::string& adUnitId);
    void AdEarned(const std::string& adUnitId);
    void AdClosed(const std::string& adUnitId);

    // The lobby
    void FollowMissions();
    void FollowGifts();
    void FollowUnlocks();
    void FollowOffers();
    void BeginPurchase(const std::shared_ptr<Core::PriceModel>& price);
    void GrantPurchase(const std::shared_ptr<Core::PriceModel>& price);
    void ClaimGrant(const std::string& priceId);
    /// Those that the game's update names and the books have not claimed in this login.
    std::vector<std::string> NewlyNamedGrants() const;

    const TestServer& server_;
    Diary& diary_;

    // The server's data, by id
    std::map<std::string, Json> machines_;
    std::map<std::string, Json> gifts_;
    std::map<std::string, Json> prices_;
    std::map<int, Json> missions_;
    std::map<std::string, Json> offerRewards_;   // of those that pay for a deed, not a purchase
    std::map<std::string, Json> prizeMachines_;  // by promo id, which is also the slot's id
    std::map<std::string, Json> offers_;
    int defaultCooldown_ = 0;  // seconds

    // This login
    Ref<Core::UserController> user_;
    std::string userId_;
    int64_t coins_ = 0;
    int64_t gems_ = 0;
    int64_t shownWin_ = 0;  // outside a series, and not paid yet
    int mission_ = 0;
    size_t openSlots_ = 0;
    std::set<std::string> waitingGifts_;
    std::set<std::string> waitingOffers_;   // whose reward is due once they are collected
    std::map<std::string, Series> series_;  // by record
    /// A bonus game that was won and never paid, which the next visit of its record pays.
    struct OwedBonusGame {
        int64_t Bet = 0;        // the total bet that won it
        int64_t Win = 0;        // what its draws would pay now
        std::string DrawnFrom;  // the streams' files as it was drawn
    };
    std::map<std::string, OwedBonusGame> owedBonusGames_;  // by record
    std::map<std::string, int> purchasesToFree_;           // paid since the last free one, by the server's key
    bool isPurchaseFree_ = false;
    size_t earlierReports_ = 0;
    std::map<std::string, std::string> grantsOfLogin_;  // their receipts, by the transaction that the update names
    std::set<std::string> storedGrants_;                // receipts whose grant the server held when the books opened
    Visit visit_;
    Shooter shooter_;
    bool isShooterSeen_ = false;            // in the last frame
    std::map<std::string, Bonus> bonuses_;  // by promo id
    double moneySpent_ = 0;
    size_t firstRequestOfLogin_ = 0;
    Json openedWith_;
    Ref<Core::ServerConnector> connector_;  // of the run, which outlives its logins

    // All logins
    std::optional<std::string> adWatcher_;  // the account of a shown video that has yet to earn its reward or close
    std::optional<EndedLogin> endedLogin_;
    int shootersAndVideos_ = 0;
    int64_t spins_ = 0;
    int64_t paidSpins_ = 0;
};

}  // namespace Testing
