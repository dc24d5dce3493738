/*
 * Checks how the settings file reaches the game's configuration. Each case changes the file on
 * disk and starts the engine or game again, since the values are taken over at a start.
 */
#include <gmock/gmock.h>

#include "app/Settings.h"
#include "engine/reflect/Json.h"
#include "support/GameFixture.h"

namespace {

namespace GameConfig = Core::GameConfig;
using testing::HasSubstr;

class GameSettings : public Testing::GameFixture {
protected:
    // The engine is stopped before the file changes and started after it, so an exception about
    // the file comes out of this call.
    void StartWith(std::string_view yaml) {
        StopEngine();
        WriteSettings(yaml);
        StartEngine();
    }
};

TEST_F(GameSettings, WithoutAFileTheGameRunsItsOwnServer) {
    std::filesystem::remove(DataDir.Path() / "settings.yaml");
    RestartGame();

    EXPECT_THAT(GameConfig::RealServerUrl(), testing::StartsWith("http://127.0.0.1:"));
    EXPECT_NE(GameConfig::RealServerUrl(), Server.Url());
    EXPECT_EQ(GameConfig::PSignKey(), LocalServer::kDefaultSalt);
    // A file that holds nothing but a comment is accepted like an empty one.
    EXPECT_NO_THROW(StartWith("# nothing yet\n"));
}

TEST_F(GameSettings, ReachTheGame) {
    StartWith(R"(
ServerUrl: https://play.example/v1
Salt: 0012
SupportAddress: help@play.example
SupportDesk: {Domain: desk.example}
Store: AmazonAppStore
)");

    // The missing slash at the end is added. The salt below keeps its leading zeros, so it is read
    // as text and not as the number 12.
    EXPECT_EQ(GameConfig::RealServerUrl(), "https://play.example/v1/");
    EXPECT_EQ(GameConfig::PSignKey(), "0012");
    EXPECT_EQ(GameConfig::SupportAddress(), "help@play.example");
    EXPECT_EQ(GameConfig::SupportDesk().Domain, "desk.example");
    EXPECT_EQ(GameConfig::StoreMarket(), Core::AppStore::AmazonAppStore);
    EXPECT_FALSE(exists(DataDir.Path() / "server"));
}

TEST_F(GameSettings, AMistakeStopsTheGameAndIsNamed) {
    // Each text must produce an error that names the file and contains the second string. The
    // empty string in the last row matches whatever else is said.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Salt: a\nStore: [", "line 2"},
        {"SeverUrl: http://a/", "SeverUrl"},
        {"SupportDesk: {Key: 1}", "Key"},
        {"Salt: a\nSalt: b", "'Salt' appears twice"},
        {"Salt: [a, b]", "expected a text"},
        {"Salt:", "Salt must not be empty"},
        {"ServerUrl: play.example", "ServerUrl must begin with"},
        {"Store: Corner", "Corner"},
        {"Store: 9", "Store"},
        {"just words", ""},
    };
    for (const auto& [yaml, message] : mistakes) {
        EXPECT_THAT([&] { StartWith(yaml); },
                    testing::ThrowsMessage<Engine::DataError>(AllOf(HasSubstr("settings.yaml"), HasSubstr(message))))
            << yaml;
    }
}

}  // namespace
