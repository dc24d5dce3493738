/*
 * Runs utilities inside a started game, where they depend on its worker threads, clock, server and
 * content. Each test sets off the work, lets the game run where the result comes later, and then
 * looks at what arrived.
 */
#include <gmock/gmock.h>

#include "core/base/CRC32Jobs.h"
#include "core/timers/UnbiasedTime.h"
#include "server/requests/ErrorReport.h"
#include "support/GameFixture.h"
#include "util/files/FileSystemApi.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

using UtilitiesInTheGame = Testing::LobbyFixture;

TEST_F(UtilitiesInTheGame, AWorkerComputesAFilesChecksum) {
    const std::string file = FileSystemApi::GetMainPath() + "bundle";
    FileSystemApi::WriteAllBytes(file, "123456789");

    std::any result;
    // The callback fills `result` through a reference, and the stream is handed over in a shared
    // pointer so that it can outlive this statement.
    ThreadBehaviour::DoInThread(CRC32::GetCrc32StringInThread,
                                Unowned([&](ThreadBehaviour::Job& job) { result = job.ThreadResult; }),
                                std::shared_ptr(FileSystemApi::OpenRead(file)));
    // Stops the test on a timeout, before the cast below meets an empty value.
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    // The standard check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(std::any_cast<std::string>(result), "CBF43926");
}

TEST_F(UtilitiesInTheGame, TheAntiCheatSwitchBringsInTheUnbiasedClock) {
    const UtcTime now = TimeUtils::UtcNow();
    EXPECT_FALSE(UnbiasedTime::Active());
    TimeUtils::Settings().AntiCheatEnabled = true;
    // Changing the source of the time must not make the game's time jump.
    EXPECT_EQ(TimeUtils::UtcNow(), now);
    EXPECT_TRUE(UnbiasedTime::Active());
}

TEST_F(UtilitiesInTheGame, OnlyErrorsAreReportedAndAFailedReportDisturbsNothing) {
    using InternalLogger::ErrLevel;
    Log.AllowError("[SERVER]");
    std::string body;
    // Answers without calling the handler, so the real server never sees the report. The fault has
    // no limit on its uses, so a repeated report would fail too and be counted below.
    Server.On("api/logError").Intercept([&](const LocalServer::Request& request, const LocalServer::Handler&) {
        body = request.Body;
        return LocalServer::Response{.Status = 500};
    });

    InternalLogger::SendError(ErrLevel::Warning, "slow", "CORE", "trace");
    // The byte FF is not valid UTF-8, yet the report must still go out as JSON. The checks below
    // cover the text on both sides of it and leave open what takes its place.
    InternalLogger::SendError({ErrLevel::Exception, "broken \xFF", "CORE", "trace"});
    RunFor(1);

    // One request means that the warning sent nothing and that the failed report was not sent
    // again during the run.
    ASSERT_EQ(Server.Requests("api/logError").size(), 1u);
    EXPECT_THAT(body, testing::StartsWith(R"({"ErrLevel":"Exception","Channel":"CORE","Message":"broken )"));
    EXPECT_THAT(body, testing::EndsWith(R"(","Context":null})"));
    EXPECT_FALSE(Game().IsStopLoad());
}

using StartUpWithContent = Testing::GameFixture;

TEST_F(StartUpWithContent, TakesTheLoggersConfigurationFromIt) {
    const Testing::TempDirectory content;
    std::filesystem::create_directories(content.Path() / "app/data");
    Engine::ReplaceFile(content.Path() / "app/data/LoggerConfigResource.yaml", R"({"Config": {"Muted": ["CRM"]}})");
    // The overlay has to be set before the restart, as the logger's configuration is taken from
    // the content at start-up.
    Config.ContentOverlayDir = content.Path();
    RestartGame();

    EXPECT_THAT(AppLogger::Config().Muted, testing::ElementsAre("CRM"));
}

}  // namespace
}  // namespace Core
