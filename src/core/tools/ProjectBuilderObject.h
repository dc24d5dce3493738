/*
 * Describes a build as plain data: enums for the choices, one struct that holds them, and
 * Boost.Describe metadata through which generic code can read enumerators and members by name.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

namespace Core {

// Enumerators are numbered from 0 in this order, so a new one in the middle shifts those after it:
// here Pull is 1 and RevertAndPull 2.
BOOST_DEFINE_ENUM_CLASS(BuildGitCommands, Nothing, Pull, RevertAndPull)
BOOST_DEFINE_ENUM_CLASS(BuildDefaultBundlesCommands, No, Yes)
BOOST_DEFINE_ENUM_CLASS(BuildBundlesCommands, No, OnlyRebuild, FullRebuild, ForceRebuild)
BOOST_DEFINE_ENUM_CLASS(UploadBundlesCommands, No, Yes)
BOOST_DEFINE_ENUM_CLASS(BuildGameCommands, No, Debug, Release)
BOOST_DEFINE_ENUM_CLASS(iOSBuildCommands, Nothing, Archive, BuildIpa)
BOOST_DEFINE_ENUM_CLASS(AndroidBuildCommands, Nothing, UplodaAPK)
BOOST_DEFINE_ENUM_CLASS(WebBuildCommands, No, Upload)
BOOST_DEFINE_ENUM_CLASS(ResourcesCommands, Nothing, Build)
BOOST_DEFINE_ENUM_CLASS(SplitsBuildCommands, DontDownload, Download, OnlyProduction)

/// What a release pipeline should do, kept as a data asset. The running game never reads it.
struct ProjectBuilderObject {
    static constexpr std::string_view BuildSettingsAssetName = "ProjectBuilder";
    static constexpr std::string_view BuildSettingsPath = "BuildConfig/Resources";
    static constexpr std::string_view BuildSettingsAssetExtension = ".asset";

    /// This run's copy of the asset; without one, settings that do nothing.
    static ProjectBuilderObject& Instance();

    // The braces give value 0, the first enumerator, which in these enums is Nothing, No or
    // DontDownload; keep that one first.
    BuildGitCommands buildGit{};
    BuildDefaultBundlesCommands buildDefaultBundles{};
    BuildBundlesCommands buildBundles{};
    UploadBundlesCommands uploadBundles{};
    BuildGameCommands buildGame{};
    iOSBuildCommands iOSBuild{};
    std::string iOSProvisionProfile;
    std::string ReleaseServer;
    AndroidBuildCommands androidBuild{};
    WebBuildCommands webBuild{};
    ResourcesCommands resourcesBuild{};
    SplitsBuildCommands splitsBuild{};
};
// A new field must be listed here too, or code that reads the description will not see it.
BOOST_DESCRIBE_STRUCT(ProjectBuilderObject, (),
                      (buildGit, buildDefaultBundles, buildBundles, uploadBundles, buildGame, iOSBuild,
                       iOSProvisionProfile, ReleaseServer, androidBuild, webBuild, resourcesBuild, splitsBuild))

}  // namespace Core
