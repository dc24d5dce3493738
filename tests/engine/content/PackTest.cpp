/*
 * Runs the built content tool as a separate process and judges it by its exit status, its error
 * text and the files it leaves. A test writes its inputs into a temporary folder, runs commands
 * there through the shell and reads the outputs back. Inputs, outputs and the tool's cache share
 * that folder, so later commands in a test build on what earlier ones left, and their order
 * matters.
 */
#include <cstdlib>

#include <boost/crc.hpp>
#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "engine/draw/Image.h"
#include "engine/draw/PlainPng.h"
#include "support/engine/TempDirectory.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the content tool in a folder of its own, with a cache of its own.
class PackTest : public testing::Test {
protected:
    void Write(const fs::path& path, std::string_view bytes) const {
        fs::create_directories(Path(path).parent_path());
        ReplaceFile(Path(path), bytes);
    }
    std::string Read(const fs::path& path) const { return ReadFile(Path(path)); }
    fs::path Path(const fs::path& path) const { return folder_.Path() / path; }

    /// What it complained of; empty when it succeeded.
    std::string Pack(std::string_view arguments, std::string_view environment = "") const {
        // `$PWD` is expanded after the `cd`, which puts the cache inside the test's folder. The
        // tool is named by its full path, so the shell still finds it when `environment` replaces
        // PATH.
        const std::string command =
            fmt::format("cd '{}' && XDG_CACHE_HOME=$PWD/cache {} '{}/bin/pack' {} 2>errors", folder_.Path().string(),
                        environment, BuiltContentDir().parent_path().string(), arguments);
        return std::system(command.c_str()) == 0 ? "" : "failed: " + Read("errors");
    }

private:
    Testing::TempDirectory folder_;
};

TEST_F(PackTest, TheSameFilesGiveTheSameBundleAndOthersANewVersion) {
    const auto publish = [&](std::string_view files, std::string_view environment) {
        EXPECT_EQ(Pack(fmt::format("bundle in Moon.pack {}", files), environment), "");
        EXPECT_EQ(Pack("publish cdn Moon.pack"), "");
        return Json::parse(Read("cdn/bundles.json")).at(0);
    };
    Write("in/a", "one");
    Write("in/b", "two");
    const Json first = publish("a b", "TZ=UTC");
    const std::string version = first["Version"];
    const std::string bytes = Read("cdn/android/" + version + "/Moon/Moon.pack");

    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    EXPECT_EQ(first["Crc"], fmt::format("{:08X}", crc.checksum()));
    EXPECT_THAT(version, testing::MatchesRegex(R"(1\.3\.0\.[0-9]+)"));

    // The time stamp moves back by more than two days, and the order of the files and the time
    // zone change too, while the contents stay. None of the three may leak into the entry or the
    // bundle.
    fs::last_write_time(Path("in/a"), fs::last_write_time(Path("in/a")) - std::chrono::hours(50));
    EXPECT_EQ(publish("b a", "TZ=JST-9"), first);
    EXPECT_EQ(Read("Moon.pack"), bytes);

    // A change of one letter's case is enough for a new version, and publishing that removes the
    // folder of the version before it.
    Write("in/a", "One");
    EXPECT_NE(publish("a b", "")["Version"], version);
    EXPECT_FALSE(fs::exists(Path("cdn/android/" + version)));
}

TEST_F(PackTest, YamlKeepsTextsThatLookLikeSomethingElse) {
    // `.5` becomes 0.5 and `~` becomes null, but 007, No, 1.3.0 and nan stay text, as does the
    // quoted '12'. A key without a value gives null.
    Write("in.yaml", "A: [12, -0.5, .5, true, ~, '12', 007, No, 1.3.0, nan]\nB:\n");
    EXPECT_EQ(Pack("document in.yaml out"), "");
    EXPECT_EQ(Read("out"), R"({"A":[12,-0.5,0.5,true,null,"12","007","No","1.3.0","nan"],"B":null})");

    Write("in.yaml", "A: 1\nB: 2\nA: 3\n");
    EXPECT_THAT(Pack("document in.yaml out"), HasSubstr("in.yaml: line 3: 'A' appears twice"));
}

TEST_F(PackTest, ASpriteIsRenderedAgainOnlyWhenItOrAFileThatItUsesChanges) {
    const std::string command = "sprite bar.svg bar.png --depfile bar.d";
    const auto shapes = [](std::string_view colour) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"><circle id="c" r="9" fill="{}"/></svg>)", colour);
    };
    Write("bar.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 40 20"
                             data-slice="1 2 3 4" data-pivot="0 1"><use href="_shapes.svg#c"/></svg>)");
    EXPECT_THAT(Pack(command), HasSubstr("bar.svg: cannot read _shapes.svg"));

    Write("_shapes.svg", shapes("red"));
    EXPECT_EQ(Pack(command), "");
    // The size is that of the viewBox, 40 by 20, not the 80 by 40 of width and height.
    EXPECT_EQ(Read("bar.png.json"), R"({"Size":[40.0,20.0],"Pivot":[0.0,1.0],"Slice":[1.0,2.0,3.0,4.0]})");
    EXPECT_THAT(Read("bar.d"), HasSubstr(" _shapes.svg"));
    const std::string red = Read("bar.png");

    // With the image gone and no program to be found through PATH, this run succeeds only if it
    // can bring the image back without starting a renderer by name.
    fs::remove(Path("bar.png"));
    EXPECT_EQ(Pack(command, "PATH=/nowhere"), "");
    EXPECT_EQ(Read("bar.png"), red);

    // `bar.svg` itself is untouched here, so only the change in the file it refers to can cause
    // the new rendering.
    Write("_shapes.svg", shapes("blue"));
    EXPECT_EQ(Pack(command), "");
    EXPECT_NE(Read("bar.png"), red);
}

/// The game takes a packed sprite's pixels as they are, so the packer must premultiply as the game would; a large one
/// is packed in bands, which read as the same pixels whole and band by band.
TEST_F(PackTest, ASpriteIsPremultipliedToTheBitAsTheGameWouldPremultiplyItsRendering) {
    for (const auto [width, height, isBanded] : {std::tuple{256, 64, false}, std::tuple{1024, 1024, true}}) {
        SCOPED_TRACE(width);
        Write("glow.svg",
              fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
        <linearGradient id="g"><stop offset="0" stop-color="#ffc828" stop-opacity="0"/><stop offset="1" stop-color="#0a78ff"/></linearGradient>
        <rect width="{0}" height="{1}" fill="url(#g)"/><circle cx="128" cy="32" r="30" fill="#fff" fill-opacity="0.3"/></svg>)svg",
                          width, height));
        EXPECT_EQ(Pack("sprite glow.svg glow.png --depfile glow.d"), "");
        // This command runs in the test's own working directory, not in the temporary folder,
        // hence the full paths.
        const std::string render =
            fmt::format("rsvg-convert --output '{}' '{}'", Path("rendered.png").string(), Path("glow.svg").string());
        ASSERT_EQ(std::system(render.c_str()), 0);

        const std::string packed = Read("glow.png");
        EXPECT_NE(packed.find(kPremultipliedChunk), std::string::npos);
        EXPECT_EQ(packed.find(kBandsChunk) != std::string::npos, isBanded);
        const Bitmap rendered = Bitmap::FromPng(Read("rendered.png"));
        EXPECT_EQ(Bitmap::FromPng(packed).Pixels, rendered.Pixels);
        const auto levels = ReadPlainPngLevels(packed, [](int, int, size_t levels) { return levels < 2; });
        ASSERT_TRUE(levels);
        EXPECT_EQ(levels->front().Pixels, rendered.Pixels);
        EXPECT_EQ(levels->size(), isBanded ? 2u : 1u);
        // Premultiplying changes nothing at alpha 255 and leaves no colour at alpha 0, so the
        // comparisons above prove something only if there are pixels in between.
        EXPECT_TRUE(std::ranges::any_of(rendered.Pixels, [](Pixel pixel) { return pixel.A > 0 && pixel.A < 255; }));
    }
}

}  // namespace
}  // namespace Engine
