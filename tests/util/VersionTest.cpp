/*
 * Checks how version texts are split and compared, and when the update helper raises its popup.
 * The fixture counts popups through a listener, so the tests feed in an update, move the clock or
 * restart the engine, and then compare the count.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "support/engine/EngineFixture.h"
#include "util/version/UpdateHelper.h"
#include "util/version/VersionVO.h"

namespace Core {
namespace {

using Vornix::JSON::Parse;

TEST(Versions, CompareByTheirPartsOrByTheFirstThree) {
    EXPECT_THAT(VersionVO("1.x.3").Parts, testing::ElementsAre(1, -1, 3));
    EXPECT_FALSE(VersionVO("1.3").Equals("1.3.0"));
    EXPECT_TRUE(VersionVO("1.9").LessThan("1.10"));

    for (const char* newer : {"1.3.1", "1.4.0.7", "2147483647.0.0"}) {
        EXPECT_TRUE(UpdateHelper::IsNewerVersion(newer)) << newer;
    }
    for (const char* other : {"1.3.0", "1.2.99", "1.2.100", "1.4", "a.b.c", ""}) {
        EXPECT_FALSE(UpdateHelper::IsNewerVersion(other)) << other;
    }
}

class UpdatePrompt : public Testing::EngineFixture {
protected:
    void StartEngine() override {
        EngineFixture::StartEngine();
        UpdateHelper::OnShowUpdatePopup().Add(Unowned([this](Vornix::JSONNode) { ++Prompts; }));
    }

    // Belongs to the fixture, not the engine, so the count carries on over a restart.
    int Prompts = 0;
};

TEST_F(UpdatePrompt, AnOptionalUpdateIsOfferedOnceADayAcrossRuns) {
    UpdateHelper::SetUpdate(Parse("{version:1.4.0}"));
    RestartEngine();
    Engine::Clock::Skip(86399);
    UpdateHelper::CheckInitUpdate();
    EXPECT_EQ(Prompts, 1);

    // This second completes the 86400 of a day.
    Engine::Clock::Skip(1);
    UpdateHelper::CheckInitUpdate();
    EXPECT_EQ(Prompts, 2);
}

TEST_F(UpdatePrompt, ARequiredUpdateIsOfferedEveryTimeWhileItIsNewer) {
    UpdateHelper::SetUpdate(Parse("{version:1.3.0, required:true}"));
    UpdateHelper::SetUpdate(Parse("{version:1.3.1, required:true}"));
    UpdateHelper::CheckInitUpdate();
    UpdateHelper::DisableUpdate();
    UpdateHelper::CheckInitUpdate();
    EXPECT_EQ(Prompts, 2);
}

}  // namespace
}  // namespace Core
