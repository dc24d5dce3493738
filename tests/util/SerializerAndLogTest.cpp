/*
 * Covers the serializer with its server envelope, and the loggers. User data passes through
 * ServerDeserialize and ServerSerialize, whose last argument marks a failure as critical; rewards
 * use the plain calls. The logger tests do without the engine fixture and redirect the engine's
 * log into a list of levels and lines, which they then compare.
 */
#include <gmock/gmock.h>

#include "server/sync/BaseServerModel.h"
#include "support/engine/EngineFixture.h"
#include "util/json/Serializer.h"
#include "util/log/AppLogItem.h"
#include "util/log/AppLogger.h"
#include "util/log/CrashLogger.h"
#include "util/rewards/CollectReward.h"

namespace Core {
namespace {

using Serializing = Testing::EngineFixture;

struct Visits final : BaseUserData {
    // The default shows up wherever the envelope carried no value.
    std::string Planet = "none";

    BOOST_DESCRIBE_CLASS(Visits, (BaseUserData), (Planet), (), ())
};

TEST_F(Serializing, UserDataTravelsInAnEnvelopeWhoseIdsWin) {
    const auto visits = Serializer::ServerDeserialize<Visits>(
        R"({"Id":"7","PromoId":"daily","JsonValue":{"Id":"old","PromoId":"old","Planet":"Mars"}})", true);
    // The ids of the envelope replace the "old" ones inside JsonValue, and both levels are written
    // with them.
    EXPECT_EQ(Serializer::ServerSerialize(*visits, true),
              R"({"Id":"7","PromoId":"daily","JsonValue":{"Id":"7","PromoId":"daily","Planet":"Mars"}})");

    // An absent JsonValue and a null one both give a default object that still takes the
    // envelope's ids. A text that is null as a whole gives no object.
    for (const char* text : {R"({"PromoId":"daily"})", R"({"Id":null,"PromoId":"daily","JsonValue":null})"}) {
        EXPECT_EQ(Serializer::Serialize(Serializer::ServerDeserialize<Visits>(text, true)),
                  R"({"Id":null,"PromoId":"daily","Planet":"none"})");
    }
    EXPECT_EQ(Serializer::ServerDeserialize<Visits>("null", true), nullptr);
}

TEST_F(Serializing, OnlyACriticalFailureIsAnnouncedAndRethrown) {
    Log.ExpectError("[JSON] Serialize type");
    Log.ExpectError("[JSON] Deserialize type");
    int announced = 0;
    Serializer::OnCriticalFailure().Add(Unowned([&] { ++announced; }));
    Visits notUtf8;
    // This byte never occurs in UTF-8, so the JSON writer throws.
    notUtf8.Planet = "\xFF";

    // A failure that is not critical returns the kind of error as text when writing, and null when
    // reading.
    EXPECT_EQ(Serializer::ServerSerialize(notUtf8, false), "[type_error]");
    EXPECT_EQ(Serializer::ServerDeserialize<Visits>("[1]", false), nullptr);
    EXPECT_EQ(announced, 0);

    EXPECT_THROW(Serializer::ServerSerialize(notUtf8, true), Engine::Json::type_error);
    EXPECT_THROW(Serializer::ServerDeserialize<Visits>(R"({"JsonValue":{"Planet":[]}})", true), Engine::DataError);
    EXPECT_EQ(announced, 2);
}

TEST_F(Serializing, ARewardNamesItsKindsAndSkipsUnknownOnes) {
    // 3000000000 exceeds a 32-bit int and must come through unchanged, while the unknown "Bonus"
    // is dropped.
    const auto reward = Serializer::Deserialize<CollectReward>(R"({"Gems":5,"Bonus":1,"Coins":3000000000})");
    ASSERT_TRUE(reward);
    EXPECT_EQ(Serializer::Serialize(*reward), R"({"Gems":5,"Coins":3000000000})");
}

TEST_F(Serializing, NoTextIsNoModelAndBadTextIsLoggedInPart) {
    for (const char* text : {"", " ", "null"}) EXPECT_EQ(Serializer::Deserialize<CollectReward>(text), nullptr);

    // The newline is logged as a blank and the text ends after 200 characters: é, the blank and
    // 198 x. It is characters that count, as é alone takes two bytes.
    Log.ExpectError("[JSON] Deserialize type Core::CollectReward : 'é " + std::string(198, 'x') + "' : ");
    EXPECT_EQ(Serializer::Deserialize<CollectReward>("é\n" + std::string(498, 'x')), nullptr);
}

class Logging : public testing::Test {
protected:
    using Level = Engine::Log::Level;
    using Line = std::pair<Level, std::string>;

    void SetUp() override {
        Engine::Log::Redirect([this](Level level, std::string_view line) { Lines.emplace_back(level, line); });
    }
    void TearDown() override {
        // The redirect holds a pointer to this fixture, so it must go before the fixture does.
        Engine::Log::Redirect({});
        Engine::DestroyServices();
    }

    std::vector<Line> Lines;
};

TEST_F(Logging, MutedChannelsAndTheSwitchDropLinesButNotBreadcrumbs) {
    AppLogger::Config().Muted = {"SERVER"};
    AppLogger::LogErrorCh("SERVER", "muted");
    AppLogger::LogErrorCh("CORE", "{} coins", 5);
    // Braces in an argument are text and are not formatted again.
    AppLogger::LogError("{}", "{plain}");
    AppLogger::Config().IsEnabled = false;
    AppLogger::LogError("off");
    // Breadcrumbs pass even while the switch is off.
    CrashLogger().Log("crumb");
    EXPECT_THAT(Lines, testing::ElementsAre(Line(Level::Error, "[CORE] 5 coins"), Line(Level::Error, "{plain}"),
                                            Line(Level::Info, "crumb")));
}

TEST_F(Logging, OnlyTheDebugVersionInformsAndWarns) {
    AppLogger::LogCh("CORE", "note");
    AppLogger::LogWarning("careful");
    const std::vector<Line> both{{Level::Info, "[CORE] note"}, {Level::Warning, "careful"}};
    EXPECT_EQ(Lines, ORBIREEL_DEBUG_VERSION ? both : std::vector<Line>());
}

TEST_F(Logging, AMalformedFormatIsReportedInPlaceOfTheLine) {
    // fmt::runtime puts the check of the format off until the call, where {1} asks for a second
    // argument that is not there.
    AppLogger::LogErrorCh("ASSETS", fmt::runtime("{1}"), "only");
    EXPECT_THAT(Lines, testing::ElementsAre(Line(Level::Error, "[ASSETS] Wrong string format: ''{1}''")));
}

TEST_F(Logging, TheListInMemoryDropsItsTenOldest) {
    // Entries are dropped ten at a time, so the list may stand above its limit. Of 0 to 13, the
    // entries 0 to 9 go in one cut and four remain, beginning with 10.
    AppLogger::Config().LogsLimit = 2;
    for (int i = 0; i < 14; ++i) {
        AppLogger::ToDeviceConsole(InternalLogger::ErrLevel::Warning, fmt::to_string(i), "CORE", "trace");
    }
    ASSERT_EQ(AppLogger::AppLogs().size(), 4u);
    EXPECT_EQ(AppLogger::AppLogs().front().StackTrace, "[w] [CORE] 10\ntrace");
}

}  // namespace
}  // namespace Core
