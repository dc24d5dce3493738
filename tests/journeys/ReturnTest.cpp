#include <cmath>
#include <iostream>

#include "core/scenes/LoadScene.h"
#include "engine/content/Resources.h"
#include "slot-sim/ReturnReport.h"
#include "support/Bookkeeper.h"

namespace Testing {
namespace {

constexpr int64_t kDeepPockets = 1'000'000'000'000;
constexpr double kLongestRound = 900;  // seconds for a paid spin and all that it sets off
constexpr int kSimulatedPerPlayed = 100;

/// Plays a machine by autospin, which is switched on again after every series of free spins and every bonus game.
class Return : public GameFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Config.Seed = NumberFromEnvironment("ORBIREEL_RETURN_SEED", 1);
        GameFixture::SetUp();
        Server.EditData("new-user.json", [](TestServer::Json& user) { user["Coins"] = kDeepPockets; });
        RunToLobby();
        books_.emplace(Server, Seen);
        Core::LoadScene::Slot(GetParam());
    }

    /// Gives the share of the bets that came back.
    double Play(int64_t spins) {
        for (int64_t spin = 1; spin <= spins && !HasFailure(); ++spin) {
            PlayUntil([&] { return books_->PaidSpins() == spin; });
        }
        // The last round ends where the next one is paid for, so that bet goes back into the sum.
        PlayUntil([&] { return books_->PaidSpins() > spins; });
        const int64_t bet = SlotFixture::ShownBet();
        const int64_t won = SlotFixture::Coins() - kDeepPockets + (spins + 1) * bet;
        return static_cast<double>(won) / static_cast<double>(spins * bet);
    }

    Diary Seen;

private:
    void PlayUntil(const std::function<bool()>& isDone) {
        for (const double deadline = Seen.Seconds() + kLongestRound; !isDone() && !HasFailure();) {
            ASSERT_LT(Seen.Seconds(), deadline) << Seen.LastSteps();
            KeepPlaying();
            Step();
            Seen.CountFrame();
            books_->Follow();
        }
    }

    /// Holds the spin button whenever the slot is at rest, and in a bonus game keeps choosing blue.
    void KeepPlaying() {
        auto& input = Engine::Service<Engine::Input>();
        const bool isInSlot = SlotsEngine::SlotMain::Active() && SlotFixture::Slot().SlotComponents;
        const bool isAtRest = isInSlot && SlotFixture::Slot().StateMachine->IsState(SlotStates::IDLE);
        if (input.IsPointerDown()) {
            if (!isAtRest) input.Push(Engine::PointerReleased{input.PointerPosition()});
            return;
        }
        Engine::Vec2 point;
        const auto aim = [&](const char* control) { return WidgetQuery(control).Aim(point); };
        if (isInSlot ? isAtRest && aim("Spin") : aim("Blue/Lit") || aim("Game/Blue")) {
            if (isInSlot) Seen.Count("autospin switched on");
            input.Push(Engine::PointerPressed{point});
        }
    }

    std::optional<Bookkeeper> books_;
};

TEST_P(Return, OfAnAutospinRunIsWithinFourStandardErrorsOfTheSimulators) {
    const int spins = NumberFromEnvironment("ORBIREEL_RETURN_SPINS", 200);
    const double played = Play(spins);

    const SlotSim::Balance balance =
        SlotSim::ReadBalance(Engine::BuiltContentDir() / "server/slots" / (std::string(GetParam()) + ".json"));
    const SlotSim::ReturnReport simulated(balance, SlotSim::BonusGameOf(*balance),
                                          int64_t{spins} * kSimulatedPerPlayed);
    const double standardError = simulated.Deviation() / std::sqrt(spins);

    std::cout << Seen.Counts()
              << fmt::format(
                     "{} spins in {:.0f} game minutes returned {:.2f}%, the simulator {:.2f}%; standard error {:.2f}\n",
                     spins, Seen.Seconds() / 60, played * 100, simulated.Return() * 100, standardError * 100);
    EXPECT_NEAR(played, simulated.Return(), 4 * standardError);
}

INSTANTIATE_TEST_SUITE_P(Journey, Return, testing::Values("1_Vivudar", "2_Service", "3_Moon", "4_Mars", "5_Meteor"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace Testing
