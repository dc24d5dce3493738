/*
 * Builds the scenes and templates that ship with the engine and in the bundles, to find names in
 * the content that the code does not know. The component classes must be registered before the
 * first build.
 */
#include <gtest/gtest.h>

#include "app/ComponentClasses.h"
#include "engine/content/Bundle.h"
#include "engine/content/Package.h"
#include "engine/reflect/ClassTable.h"
#include "support/engine/BuiltBundles.h"
#include "support/engine/EngineFixture.h"

namespace {

using Engine::Package;

/// Building a file checks every class, field, reference, operation, sprite and sound that it names.
class ShippedContent : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // Without an overlay folder, only the built content itself is tested.
        Config.ContentOverlayDir.clear();
        StartEngine();
        AddComponentClasses(Engine::Service<Engine::ClassTable>());
    }

    // Uses EXPECT so that one broken document does not hide the others.
    static void ExpectEverythingBuilds(Package& package) {
        for (const std::string& name : package.Names(Package::kTemplateFolder, Package::kDocumentExtension)) {
            EXPECT_NO_THROW(package.FindTemplate(name));
        }
        for (const std::string& name : package.Names(Package::kSceneFolder, Package::kDocumentExtension)) {
            EXPECT_NO_THROW(package.BuildScene(name));
        }
    }
};

TEST_F(ShippedContent, EveryBuiltInSceneAndTemplateBuilds) {
    ExpectEverythingBuilds(*Engine::Resources::BuiltIn());
}

TEST_F(ShippedContent, EveryBundleHoldsItsSceneAndBuildsWithoutTheOthers) {
    for (const auto& [name, file] : Testing::BuiltBundles(Engine::BuiltContentDir())) {
        const auto bundle = Engine::Bundle::Open(file);
        ASSERT_TRUE(bundle) << name;
        // A bundle holds exactly one scene, at the path that its own name gives.
        EXPECT_EQ(bundle->ScenePaths(), std::vector{Package::ScenePath(name)});
        ExpectEverythingBuilds(*bundle->Contents());
        // Unloaded before the next one opens, so that a reference into another bundle cannot be
        // satisfied by chance.
        bundle->Unload();
    }
}

}  // namespace
