/*
 * Checks the development aids: scripted logic that calls methods by name, the sample data, and a
 * scene that logs in without the usual start-up. Directives are put into a deserialized `DslLogic`
 * and run, and the arguments that reach the target are collected in the `Calls` service. Sample
 * data is read through the game's own models, so a sample that no longer fits its model fails
 * here. The last test sets up server, configuration and component classes itself, in that order,
 * before it loads its scene.
 */
#include <gmock/gmock.h>

#include "app/ComponentClasses.h"
#include "core/GameConfig.h"
#include "engine/reflect/ClassTable.h"
#include "features/offers/BaseOfferBalance.h"
#include "features/offers/BaseOfferUserData.h"
#include "server/account/UserController.h"
#include "server/dev/DslExpression.h"
#include "server/dev/DslLogic.h"
#include "server/dev/FakeInit.h"
#include "server/dev/FakeServer.h"
#include "server/requests/RequestBuilder.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/BaseSlotUserData.h"
#include "support/GameFixture.h"
#include "util/time/TimeUtils.h"

namespace Core {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using enum DslDirectives;

using DevAids = Testing::GameFixture;

// Holds one inner list of arguments for each recorded call. It is a type of its own so that it can
// be fetched as a service, because the logic creates the `Recorder` by its class name and the test
// gets no reference to it.
struct Calls : std::vector<std::vector<int>> {};

struct Recorder final : IDslTarget {
    Method FindMethod(std::string_view name) override {
        // Any other name gives an empty method, which ends in no recorded call.
        if (name != "Record") return {};
        return [](const Parameters& parameters) {
            auto& call = Engine::Service<Calls>().emplace_back();
            // The cast demands exactly `int` and throws `std::bad_any_cast` for any other type, so
            // directive values in these tests are plain integer literals.
            for (const std::any& each : parameters) call.push_back(std::any_cast<int>(each));
        };
    }
};

void RunDirectives(std::initializer_list<std::pair<DslDirectives, std::any>> directives) {
    const auto logic = Serializer::Deserialize<DslLogic>(R"({"DslType": "DslProcessor", "Code": "x"})");
    // Directives are stored by kind, so a list can give each kind one value; a repeated kind would
    // overwrite the earlier value.
    for (const auto& [kind, value] : directives) logic->Logic->Directives[kind] = value;
    logic->Run();
}

std::string Asking(std::string promoId) {
    return Serializer::Serialize(PromoIdModel{.PromoId = std::move(promoId)});
}

TEST_F(DevAids, DirectivesCallARegisteredMethodWithTheValuesOutsideExpressions) {
    Engine::Service<Engine::ClassTable>().AddAs<IDslTarget, Recorder>("Recorder");
    const std::pair<DslDirectives, std::any> recorder{ClassName, "Recorder"s}, record{MethodName, "Record"s};

    // In the first run 1 stands before the expression and 2 comes with its end, so both are
    // passed. In the second, 3 lies inside the expression and is dropped, leaving 4. In the third,
    // 5 comes before `StartParams`, so the call has no arguments.
    RunDirectives({recorder, record, {StartParams, {}}, {Value, 1}, {StartExpr, {}}, {EndExpr, 2}, {EndParams, {}}});
    RunDirectives({recorder, record, {StartParams, {}}, {StartExpr, {}}, {Value, 3}, {EndExpr, 4}, {EndParams, {}}});
    RunDirectives({recorder, record, {Value, 5}, {StartParams, {}}, {EndParams, {}}});
    RunDirectives({recorder, {MethodName, "Other"s}, {EndParams, {}}});
    EXPECT_THAT(Engine::Service<Calls>(), ElementsAre(ElementsAre(1, 2), ElementsAre(4), ElementsAre()));

    Log.ExpectError("Could not create instance");
    // `std::invalid_argument` derives from `std::logic_error`, so this check is narrower than the
    // two after it, which cover a method without a class and logic without code.
    EXPECT_THROW(RunDirectives({{ClassName, "GameCore"s}}), std::invalid_argument);
    EXPECT_THROW(RunDirectives({record}), std::logic_error);
    EXPECT_THROW(Serializer::Deserialize<DslLogic>(R"({"DslType": "DslProcessor"})")->Run(), std::logic_error);
}

TEST(DslExpression, KeepsItsValuesTypeAndTakesOnlyOperators) {
    const auto made = IDslExpression::Create(int64_t{7});
    // Casting to a reference throws if the expression was made for another type, so the value's
    // type is checked along with the value.
    auto& number = dynamic_cast<DslExpression<int64_t>&>(*made);
    EXPECT_EQ(number.Value, 7);
    // A type without an expression gives null, not an exception, so callers have to check the
    // result.
    EXPECT_EQ(IDslExpression::Create(true), nullptr);

    EXPECT_NO_THROW(number.AddValue(DslOperators::Space, 1));
    EXPECT_THROW(number.AddValue(DslOperators::None, 1), std::out_of_range);
    EXPECT_THROW(number.AddValue(DslOperators('?'), 1), std::out_of_range);
}

TEST_F(DevAids, SampleSlotsReadAsTheGamesModels) {
    // Each entry gives the id, the visible rows, the number of paylines and the length of a reel
    // strip.
    const std::tuple<const char*, int, size_t, size_t> shapes[] = {
        {"1_Vivudar", 3, 25, 100}, {"2_Service", 3, 25, 300}, {"3_Moon", 4, 50, 300},
        {"4_Mars", 3, 25, 100},    {"5_Meteor", 4, 50, 100},  {"HourlyBonus_First", 3, 1, 33}};
    for (const auto& [id, rows, lines, stripLength] : shapes) {
        SCOPED_TRACE(id);
        const auto slot = FakeServer::Decode<SlotsEngine::BaseSlotBalance>(FakeServer::GetFakeBalanceData(Asking(id)));
        EXPECT_EQ(slot.Reels, std::vector(5, rows));
        // The set drops duplicates, so a payline listed twice would make the count fall short.
        EXPECT_EQ(std::set(slot.PaylineMap.begin(), slot.PaylineMap.end()).size(), lines);
        // Paylines hold row indices counted from zero: with three rows only 0, 1 and 2 may occur.
        EXPECT_THAT(slot.PaylineMap, testing::Each(testing::Each(testing::Lt(rows))));
        EXPECT_THAT(slot.ReelMap, testing::Each(testing::SizeIs(stripLength)));

        const auto record =
            FakeServer::Deserialize<SlotsEngine::BaseSlotUserData>(FakeServer::GetFakeSlotUserData(Asking(id)));
        EXPECT_EQ(record->SlotId, id);
        // The last reel is locked only in the sample with a single payline, `HourlyBonus_First`.
        EXPECT_EQ(record->LockedReels().back(), lines == 1);
    }
    EXPECT_EQ(FakeServer::GetFakeBalanceData(Asking("Pluto")), "");
    EXPECT_EQ(FakeServer::GetFakeSlotUserData(Asking("Pluto")), "{}");
}

TEST_F(DevAids, SampleOffersReadAsTheGamesModels) {
    const auto offer =
        FakeServer::Deserialize<Features::BaseOfferBalance>(FakeServer::GetFakeOfferBalanceData(Asking("AdsBonus")));
    EXPECT_EQ(offer->Config.CollectReward.AmountOf(RewardType::Coins), 500'000);
    const auto bonus =
        FakeServer::Deserialize<Features::BaseOfferUserData>(FakeServer::GetFakeUserData(Asking("HourlyBonus_First")));
    // The cooldown is an absolute time, here one second short of an hour from now.
    EXPECT_EQ(bonus->CooldownTime(), TimeUtils::GetTimestamp() + 3599);

    Log.ExpectError("[JSON]");
    Log.ExpectError("no payload");
    EXPECT_THROW(FakeServer::GetFakeUserData("no payload"), Engine::DataError);
}

using SceneOnItsOwn = Testing::EngineFixture;

TEST_F(SceneOnItsOwn, LogsInAndStays) {
    const Testing::TestServer server;
    // The configuration has to name the server before the scene's `FakeInit` logs in, and the
    // component classes are registered before the scene is loaded.
    GameConfig::Install({.RealServerUrl = server.Url(), .PSignKey = LocalServer::kDefaultSalt});
    AddComponentClasses(Engine::Service<Engine::ClassTable>());
    LoadScene("Slot_Empty");
    SceneObject::Create("Start")->Add<FakeInit>();
    RunFor(5);

    EXPECT_NE(Game().User, nullptr);
    // The model's id is the scene name without its `Slot_` prefix.
    EXPECT_EQ(FakeInit::GetSceneModel().PromoId, "Empty");
    EXPECT_EQ(Log.Count("FakeResult"), 0);
}

}  // namespace
}  // namespace Core
