// Declarations that the game keeps for later and that no code reads yet: compiled here so that they stay whole.

#include <set>

#include <gtest/gtest.h>

#include "server/dev/CoreVirtualServerFileNames.h"
#include "server/dev/LibsUpdateConfig.h"
#include "server/integrations/NotificationType.h"
#include "util/json/Serializer.h"

namespace Core {
namespace {

TEST(ReservedDeclarations, NotificationTypesAreDistinctAndTheUpdateConfigReadsItsFields) {
    EXPECT_EQ(std::set(NotificationType::AllTypes.begin(), NotificationType::AllTypes.end()).size(),
              NotificationType::AllTypes.size());
    EXPECT_NE(CoreVirtualServerFileNames::USER_FILENAME, CoreVirtualServerFileNames::GAME_BALANCE_FILENAME);

    const auto config =
        Serializer::Deserialize<LibsUpdateConfig>(R"({"IgnorePaths":["a/b"],"EnableEditorFolder":true})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->IgnorePaths, std::vector<std::string>{"a/b"});
    EXPECT_TRUE(config->EnableEditorFolder);
    EXPECT_FALSE(config->EnablePluginsFolder);
}

}  // namespace
}  // namespace Core
