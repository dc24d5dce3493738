/*
 * Checks text all the way from markup and UTF-8 parsing, through layout and glyph painting, to the
 * pixels of a captured window. The fixture's tests share one label setup: they set its text and
 * style, then measure its bounds or build frames and look at the batches. The atlas tests look up
 * the sheet for the label's style and size and follow painting across frames. There the order of
 * calls matters: building a frame draws the label, AwaitPainting waits for glyphs still being
 * painted, and a Step has to pass before finished ones are taken in.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/content/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/FrameBuilder.h"
#include "engine/draw/Screen.h"
#include "engine/text/GlyphArt.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/window/Window.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

// Gives each test its own label of size 50 at (960, 540), the middle of a 1920 by 1080 design
// area.
class TextTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        label_ = SceneObject::Create("Label")->Add<Text>();
        label_->Object().SetPosition(Vec2(960, 540));
        label_->Style = Resources::Load<TextStyle>("label");
        label_->FontSize = 50;
    }

    // Replaces the label's text as a side effect, so a later check of bounds, line count or fitted
    // size is about the last text passed here. The result is a plain number, so two calls can
    // stand in one comparison although they use the same label.
    float WidthOf(std::string text) {
        label_->SetText(std::move(text));
        return label_->LocalBounds().Size().x;
    }

    Ref<Text> label_;
};

TEST(MarkupTest, AppliesKnownTagsAndLeavesTheRestAsText) {
    std::vector<MarkedLetter> letters;
    // Colours nest: c is struck and takes the inner green with zero alpha, and closing that tag
    // gives d the outer red again. The second closing tag after d has nothing left to close; it is
    // swallowed and é has no colour. The sprite counts as one letter, which makes six.
    ParseMarkup("a<color=#ff0000>b<color=#00ff0000><s>c</s></color>d</color></color><size=50%>é<sprite name=\"gem\">",
                letters);
    ASSERT_EQ(letters.size(), 6u);
    EXPECT_FALSE(letters[0].Color);
    EXPECT_EQ(letters[2].Color, (Color{0, 1, 0, 0}));
    EXPECT_EQ(letters[3].Color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(letters[2].IsStruck && !letters[3].IsStruck);
    EXPECT_TRUE(letters[4].Letter == U'é' && letters[4].Scale == 0.5f && !letters[4].Color);
    EXPECT_EQ(letters[5].Sprite, "gem");

    // A tag that is unknown or malformed stays as its own characters. These strings are ASCII, so
    // bytes and letters are equal in number. The vector is reused, so the size check also shows
    // that ParseMarkup replaces what was there instead of appending.
    for (const std::string_view plain : {"1 < 2", "<b>", "<color=#12>", "<size=%>", "<sprite name=\">", "<"}) {
        ParseMarkup(plain, letters);
        EXPECT_EQ(letters.size(), plain.size()) << plain;
    }
}

TEST(Utf8Test, ReadsWhatItWritesAndStepsOverBrokenBytes) {
    const std::string bytes = Utf8::Encode(U"aé€🚀");
    EXPECT_EQ(bytes, "aé€🚀");

    // Three kinds of damage: a continuation byte with no lead, a three-byte sequence cut off after
    // two bytes, and a lead byte at the very end. Each becomes one U+FFFD, so the two bytes E2 82
    // give a single mark, and the z after them survives.
    const std::string broken = bytes + "\x80\xE2\x82z\xF0";
    std::u32string letters;
    // TakeFirst shortens the view it is given, and has to do so on broken bytes too, or this loop
    // would not end.
    for (std::string_view rest = broken; !rest.empty();) letters += Utf8::TakeFirst(rest);
    EXPECT_EQ(letters, U"aé€🚀\uFFFD\uFFFDz\uFFFD");
}

TEST_F(TextTest, MeasuresBlanksKerningAndPictures) {
    // Blanks are not run together: two more spaces must add over 10 units.
    EXPECT_GT(WidthOf("a   b"), WidthOf("a b") + 10);
    // Kerning pulls the pair closer than the two letters measured apart.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
    EXPECT_GT(WidthOf("<sprite name=\"coin\">5"), WidthOf("5") + 40);
    EXPECT_EQ(WidthOf("<sprite name=\"icons/gem\">"), WidthOf("<sprite name=\"gem\">"));
    EXPECT_EQ(WidthOf(""), 0);

    // The error has to be announced before the text that causes it is set. An unknown picture is
    // logged and takes up no width.
    Log.ExpectError("doubloon");
    EXPECT_EQ(WidthOf("<sprite name=\"doubloon\">"), 0);
}

TEST_F(TextTest, StandsWhereItsAlignmentSays) {
    const float width = WidthOf("WIN");
    // The bounds are relative to the label's own position, so a centred label has its middle at
    // zero.
    EXPECT_NEAR(length(label_->LocalBounds().Center()), 0, 0.01);

    label_->Align = HorizontalAlign::Right;
    label_->VerticalAlign = VerticalAlign::Top;
    // With right and top alignment the position is the text's upper right corner: the maximum is
    // at zero and the text reaches a full width to the left.
    EXPECT_NEAR(length(label_->LocalBounds().Max), 0, 0.01);
    EXPECT_NEAR(label_->LocalBounds().Min.x, -width, 0.01);
}

TEST_F(TextTest, WrapsAndShrinksToStayInItsBox) {
    struct Case {
        std::string Content;
        bool Wraps, Shrinks;
        size_t Lines;
        bool IsSmaller;
    };
    // Each case is laid out in the 300 by 120 box at a wanted size of 50. Wrapping comes before
    // shrinking: four words take two lines at full size, while eight need a third line and smaller
    // letters. A single word too long for a line is shrunk when that is allowed, and broken across
    // two lines when it is not.
    const Case cases[] = {
        {"OK", true, true, 1, false},
        {"A\nB", false, true, 2, false},
        {"1,000,000,000,000", false, true, 1, true},
        {"WIN BIG SPIN NOW", true, true, 2, false},
        {"WIN BIG SPIN NOW WIN BIG SPIN NOW", true, true, 3, true},
        {"EXTRAORDINARY", true, true, 1, true},
        {"EXTRAORDINARY", true, false, 2, false},
    };
    label_->Size = {300, 120};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Content);
        // Both switches are set before WidthOf lays out the text; the checks after it read the
        // same layout. The extra 0.01 allows for float rounding.
        label_->Wrap = each.Wraps;
        label_->ShrinkToFit = each.Shrinks;
        EXPECT_LE(WidthOf(each.Content), 300.01);
        EXPECT_LE(label_->LocalBounds().Size().y, 120.01);
        EXPECT_EQ(label_->LineCount(), each.Lines);
        EXPECT_EQ(label_->FittedFontSize() < 50, each.IsSmaller);
    }
}

TEST_F(TextTest, ACountingLabelIsOneBatchAndPaintsNoNewGlyphs) {
    FrameBuilder frame;
    // This text holds all ten digits and the comma, so the numbers counted below find their glyphs
    // already on the page.
    label_->SetText("0,123,456,789");
    const Image* const page = frame.Build().Batches()[0].Texture.Source;
    const int revision = page->Revision();

    // The range passes from three digits to four, so the label also grows while it counts.
    for (int amount = 990; amount < 1020; ++amount) {
        label_->SetText(std::to_string(amount));
        const auto batches = frame.Build().Batches();
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].Texture.Source, page);
    }
    EXPECT_EQ(page->Revision(), revision);

    // A pop from nothing, and a pulse a little past full size.
    for (const float scale : {0.05f, 0.2f, 0.4f, 0.6f, 0.8f, 1.1f, 1.2f, 1.0f}) {
        // Scaling the object must not pick another page or paint glyphs at a new size, or the
        // revision compared below would rise.
        label_->Object().SetLocalScale(Vec3(scale));
        ASSERT_EQ(frame.Build().Batches()[0].Texture.Source, page) << scale;
    }
    EXPECT_EQ(page->Revision(), revision);
}

TEST_F(TextTest, ALabelAtANewSizeIsDrawnFromTheStylesOtherGlyphsUntilItsOwnArePainted) {
    const std::u32string digits = U"0123456789";
    for (const bool isStyleNew : {false, true}) {
        SCOPED_TRACE(isStyleNew ? "letters at no size yet" : "letters at a smaller size");
        FrameBuilder frame;
        // The copied style gets an asset name of its own in each round, so that its digits start
        // out as the trace says: painted at size 50 in the first round, because of the Build
        // below, and at no size in the second.
        label_->Style = Asset<TextStyle>(isStyleNew ? "new" : "seen", std::make_shared<TextStyle>(*label_->Style));
        label_->FontSize = 50;
        label_->SetText("0123456789");
        if (!isStyleNew) frame.Build();

        label_->FontSize = 120;
        GlyphAtlas::Sheet& large = Service<GlyphAtlas>().SheetAt(label_->Style, GlyphAtlas::StepFor(120));
        // Find only looks a glyph up, so counting does not itself ask for painting.
        const auto painted = [&] { return std::ranges::count_if(digits, [&](char32_t d) { return large.Find(d); }); };
        // Counts what the label draws over all batches. A digit left out would lower the sum,
        // while one drawn from a glyph of another size keeps it the same.
        const auto quads = [&] {
            size_t count = 0;
            for (const auto& batch : frame.Build().Batches()) count += batch.Count;
            return count;
        };
        Step();
        const size_t wholeLabel = quads();
        EXPECT_GE(painted(), 1);
        EXPECT_LT(painted(), 10) << "all were painted in one frame";
        // The bound of 20 frames ends the loop if painting stalls; the check after it then fails.
        for (int frames = 0; frames < 20 && painted() < 10; ++frames) {
            Step();
            EXPECT_EQ(quads(), wholeLabel) << "a glyph was left out";
        }
        EXPECT_EQ(painted(), 10);
    }
}

TEST_F(TextTest, ALabelThatShowsADigitHasTheOthersPaintedAheadAndTakenInOnlyBetweenFrames) {
    FrameBuilder frame;
    label_->FontSize = 90;
    label_->SetText("WIN 7");
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    GlyphAtlas::Sheet& sheet = atlas.SheetAt(label_->Style, GlyphAtlas::StepFor(90));
    // Twelve characters in all: ten digits, the comma and the full stop. The label itself shows
    // just the 7.
    const auto painted = [&] {
        return std::ranges::count_if(std::u32string_view(U"0123456789,."), [&](char32_t d) { return sheet.Find(d); });
    };
    const auto next = [&] {
        Step();
        frame.Build();
    };
    // Building inside the condition draws the label on each try, until its own four characters
    // have glyphs.
    ASSERT_TRUE(WaitUntil([&] {
        frame.Build();
        return std::ranges::all_of(std::u32string_view(U"WIN7"), [&](char32_t letter) { return sheet.Find(letter); });
    }));

    // Done while a frame draws, the others wait for the next: every layer of a letter in a frame is of one glyph.
    atlas.AwaitPainting();
    // The count is taken after the waiting, so the painting is done by now, and the Build that
    // follows must still not add to it. The Step in next() does.
    const auto before = painted();
    frame.Build();
    EXPECT_EQ(painted(), before);
    next();
    EXPECT_EQ(painted(), 12);
    // One more frame lets the atlas come to rest once nothing is left to take in.
    next();
    EXPECT_TRUE(atlas.IsAtRest());
}

TEST_F(TextTest, ALabelNotShownYetHasItsLettersAndNumeralsPaintedAheadSoThatShowingItPaintsNone) {
    FrameBuilder frame;
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    label_->FontSize = 120;
    label_->SetText("WIN 1,250");
    // The label is inactive before any frame is built, so PaintAhead is what gets its glyphs
    // painted.
    label_->Object().SetActive(false);
    label_->PaintAhead();
    atlas.AwaitPainting();

    // The finished glyphs are taken in here, before the label is first drawn.
    Step();
    label_->Object().SetActive(true);
    frame.Build();
    // The new amount has digits the first text lacked, such as 9, 8 and 7. They have to be there
    // already, because PaintAhead covers all numerals and not just those shown.
    label_->SetText("WIN 987,346");
    frame.Build();
    Step();
    EXPECT_TRUE(atlas.IsAtRest()) << "the label lacked a glyph when it was shown";
    GlyphAtlas::Sheet& sheet = atlas.SheetAt(label_->Style, GlyphAtlas::StepFor(120));
    for (const char32_t letter : std::u32string_view(U"WIN0123456789,.")) {
        EXPECT_TRUE(sheet.Find(letter)) << static_cast<char>(letter);
    }
}

TEST_F(TextTest, AGlyphNotDrawnForTenMinutesIsLetGoOfAndPaintedAgainWhenItIsNeeded) {
    FrameBuilder frame;
    label_->SetText("WIN 42");
    GlyphAtlas::Sheet& sheet = Service<GlyphAtlas>().SheetAt(label_->Style, GlyphAtlas::StepFor(50));
    const auto has = [&](std::u32string_view letters) {
        return std::ranges::all_of(letters, [&](char32_t letter) { return sheet.Find(letter); });
    };
    // Returns a condition for WaitUntil. The letters are captured by value because the parameter
    // is gone by the time the condition runs; the frame and the sheet outlive it and are captured
    // by reference.
    const auto drawn = [&](std::u32string_view letters) {
        return [&, letters] {
            frame.Build();
            return has(letters);
        };
    };
    ASSERT_TRUE(WaitUntil(drawn(U"WIN42")));
    Service<GlyphAtlas>().AwaitPainting();  // the other numerals too
    Step();
    frame.Build();
    // Taken with the letters and the numerals all painted, as the mark that the later count must
    // fall below.
    const size_t whole = Service<GlyphAtlas>().KeptBytes();

    label_->SetText("42");
    // Eleven minutes in steps of one second, past the ten after which an unused glyph goes. The 4
    // and the 2 are drawn after each step, so they stay in use.
    for (int second = 0; second < 11 * 60; ++second) {
        Step(Clock::kFramesPerSecond);
        frame.Build();
    }
    EXPECT_TRUE(has(U"42")) << "a glyph on screen was let go of";
    EXPECT_FALSE(sheet.Find(U'W') || sheet.Find(U'I') || sheet.Find(U'N'));
    const size_t left = Service<GlyphAtlas>().KeptBytes();
    EXPECT_LT(left, whole);

    label_->SetText("WIN 42");
    EXPECT_TRUE(WaitUntil(drawn(U"WIN42")));
    // The letters were painted anew, so the bytes kept rise again.
    EXPECT_GT(Service<GlyphAtlas>().KeptBytes(), left);
}

TEST_F(TextTest, TheGlyphAtlasPacksEverySizeTightlyWithoutOverlaps) {
    struct Piece {
        const Image* Page;
        Rect Box;  // in the page's pixels
    };
    std::vector<Piece> pieces;
    // Sizes close together can share a sheet. Such a sheet is measured once, since recording its
    // pieces twice would make each overlap its own copy.
    std::set<const GlyphAtlas::Sheet*> sheets;
    for (float em = 10; em < 200; em *= 1.15f) {
        GlyphAtlas::Sheet& sheet = Service<GlyphAtlas>().SheetFor(label_->Style, em);
        if (!sheets.insert(&sheet).second) continue;
        for (const char32_t letter : std::u32string_view(U"0123456789,.+xWIN!gjq")) {
            Step();  // a frame's allowance for painting is one glyph or so
            const Glyph& glyph = sheet[letter];
            // One side serves both axes, here and in the areas below, as the pages are taken to be
            // square.
            const auto side = static_cast<float>(glyph.Page->Width());
            for (size_t layer = 0; layer < glyph.Uvs.size(); ++layer) {
                const Rect& uvs = glyph.Uvs[layer];
                // A layer without a picture has no extent and takes no room on the page.
                if (uvs.Size().x <= 0) continue;
                pieces.push_back({glyph.Page, Rect(uvs.Min * side, uvs.Max * side)});
                // The layer's quad keeps the pixels' size: ems and the page's pixels agree.
                EXPECT_NEAR(glyph.Boxes[layer].Size().x * static_cast<float>(GlyphAtlas::StepFor(em)),
                            pieces.back().Box.Size().x, 1e-3f);
            }
            // Each layer is cut to its own ink: the face is smaller than its outline, and lies within it.
            const Rect face = glyph.Boxes[static_cast<size_t>(GlyphLayer::Face)];
            const Rect outline = glyph.Boxes[static_cast<size_t>(GlyphLayer::Outline)];
            EXPECT_LT(face.Size().x * face.Size().y, outline.Size().x * outline.Size().y);
            constexpr float kRounding = 1e-4f;
            EXPECT_TRUE(glm::all(glm::greaterThan(face.Min, outline.Min - kRounding)) &&
                        glm::all(glm::lessThan(face.Max, outline.Max + kRounding)));
        }
    }

    std::set<const Image*> pages;
    double pieceArea = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        pages.insert(pieces[i].Page);
        pieceArea += pieces[i].Box.Size().x * pieces[i].Box.Size().y;
        for (size_t j = 0; j < i; ++j) {
            const Rect& a = pieces[i].Box;
            const Rect& b = pieces[j].Box;
            // Edges may touch or cross by up to half a pixel, which absorbs rounding: a piece that
            // ends at 20 and one that starts at 20 do not overlap, as 20 is not below 19.5.
            const bool overlap = a.Min.x < b.Max.x - 0.5f && b.Min.x < a.Max.x - 0.5f && a.Min.y < b.Max.y - 0.5f &&
                                 b.Min.y < a.Max.y - 0.5f;
            // Pieces on different pages may have the same coordinates, so the page is compared
            // too.
            ASSERT_FALSE(pieces[i].Page == pieces[j].Page && overlap) << i << " overlaps " << j;
        }
    }
    double pageArea = 0;
    for (const Image* page : pages) pageArea += static_cast<double>(page->Width()) * page->Width();
    // Room for one page that has only begun to fill, and for the gaps that the skyline leaves.
    const double largestPage = std::pow((*std::ranges::max_element(pages, {}, &Image::Width))->Width(), 2);
    EXPECT_LT(pageArea, 1.5 * pieceArea + largestPage) << pages.size() << " pages";
}

TEST_F(TextTest, ThePageShowsEveryLayerExactlyAsItWasPaintedKeepingAByteAPixelWhereItCan) {
    // The gold face is flat, kept as its coverage and a colour a row; the title's is bevelled, kept whole.
    constexpr int kEm = 56;
    double flatArea = 0;  // pixels of the gold glyphs' layers
    // Gold comes first, so the bytes are counted before a title glyph is painted.
    for (const char* const name : {"gold", "title"}) {
        const Asset<TextStyle> style = Resources::Load<TextStyle>(name);
        GlyphAtlas::Sheet& sheet = Service<GlyphAtlas>().SheetAt(style, kEm);
        for (const char32_t letter : std::u32string_view(U"W7g")) {
            SCOPED_TRACE(fmt::format("{} {}", name, static_cast<char>(letter)));
            Step();
            const Glyph& glyph = sheet[letter];
            // The sheet may answer with a glyph of another size, whose pixels could not match;
            // Find gives just the sheet's own.
            ASSERT_EQ(&glyph, sheet.Find(letter)) << "a stand-in";
            const Bitmap page = glyph.Page->Levels().at(0);
            // The reference: the same letter painted afresh and whole, for comparison with what
            // the page holds.
            const GlyphArt art(*style, letter, kEm);
            std::vector<std::pair<GlyphLayer, Bitmap>> layers{{GlyphLayer::Face, art.Face()}};
            if (style->Shadow.IsUsed()) layers.emplace_back(GlyphLayer::Shadow, art.Backing(style->Shadow));
            if (style->Rim.IsUsed()) layers.emplace_back(GlyphLayer::Rim, art.Backing(style->Rim));
            if (style->Outline.IsUsed()) layers.emplace_back(GlyphLayer::Outline, art.Backing(style->Outline));
            for (const auto& [layer, whole] : layers) {
                const auto which = static_cast<size_t>(layer);
                // Where the quad's part of the layer lies, in the layer and on the page.
                const Rect& box = glyph.Boxes[which];
                // Boxes are in ems with y upward, while bitmap rows run downward, so the first row
                // is measured from the top edges. With tops at 1.0 and 0.75 the quad starts 0.25 *
                // 56 = 14 rows down.
                const glm::ivec2 from(
                    glm::round(Vec2(box.Min.x - art.Box().Min.x, art.Box().Max.y - box.Max.y) * Vec2(kEm)));
                const glm::ivec2 size(glm::round(box.Size() * Vec2(kEm)));
                const glm::ivec2 onPage(glm::round(glyph.Uvs[which].Min * Vec2(page.Width)));
                int differing = 0;
                for (int y = 0; y < whole.Height; ++y) {
                    for (int x = 0; x < whole.Width; ++x) {
                        const glm::ivec2 at = glm::ivec2(x, y) - from;
                        const bool isShown =
                            glm::all(glm::greaterThanEqual(at, glm::ivec2(0))) && glm::all(glm::lessThan(at, size));
                        // Pixels of the layer outside its quad are compared with an empty pixel,
                        // so ink lost by cutting the quad too small counts as a difference as
                        // well.
                        const Pixel shown = isShown ? page.At(onPage.x + at.x, onPage.y + at.y) : Pixel{};
                        differing += shown != whole.At(x, y);
                    }
                }
                EXPECT_EQ(differing, 0) << "layer " << which;
            }
        }
        // The byte limit below holds for the flat style; a bevelled one is kept whole.
        if (style->Bevel > 0) continue;
        // The 7 has had the other numerals painted ahead, which the next frame takes in.
        Service<GlyphAtlas>().AwaitPainting();
        Step();
        sheet[U'W'];
        for (const char32_t letter : std::u32string_view(U"W7g0123456789,.")) {
            const Glyph* const glyph = sheet.Find(letter);
            ASSERT_TRUE(glyph) << static_cast<char>(letter);
            for (const Rect& box : glyph->Boxes) {
                const glm::ivec2 size(glm::round(box.Size() * Vec2(kEm)));
                flatArea += size.x * size.y;
            }
        }
        // Not the whole page, nor four bytes a pixel; a little more than one for the colours of the face's rows.
        EXPECT_LT(Service<GlyphAtlas>().KeptBytes(), 1.5 * flatArea);
    }
}

/// The colours met along a line of pixels, each run once: face (r above, b below), outline g, shadow y, strike w,
/// background k. Blends between them are left out.
std::string Runs(const Bitmap& picture, glm::ivec2 from, glm::ivec2 step) {
    std::string runs;
    // Walks from the start until it leaves the picture, so a step must not be zero.
    for (glm::ivec2 at = from; at.x >= 0 && at.y >= 0 && at.x < picture.Width && at.y < picture.Height; at += step) {
        const Pixel p = picture.At(at.x, at.y);
        const auto near = [&](int r, int g, int b) {
            constexpr int kTolerance = 40;
            return std::abs(p.R - r) + std::abs(p.G - g) + std::abs(p.B - b) < kTolerance;
        };
        char kind = '?';
        if (near(0, 0, 0)) kind = 'k';
        if (near(0, 255, 0)) kind = 'g';
        if (near(255, 255, 0)) kind = 'y';
        if (near(255, 255, 255)) kind = 'w';
        constexpr int kFace = 100;
        // The face runs from red to blue, so it is told by the stronger channel: (200, 0, 55) is
        // r, as 200 exceeds 165, while the even mixture in the middle is neither and stays
        // unknown.
        if (p.G < 30 && p.R > kFace && p.R > 3 * p.B) kind = 'r';
        if (p.G < 30 && p.B > kFace && p.B > 3 * p.R) kind = 'b';
        // An unknown pixel does not end a run, so the same colour on both sides of a blend is
        // written once.
        if (kind != '?' && (runs.empty() || runs.back() != kind)) runs += kind;
    }
    return runs;
}

TEST_F(TextTest, PaintsItsGradientOutlineShadowAndStrikeWhereItsStyleSays) {
    Screen::SetPixelSize({640, 360});
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Object().SetPosition(Vec2(960, 540));
    camera->Background = {0, 0, 0};

    // A copy, so that the loaded style stays as it is for others who hold it.
    auto style = std::make_shared<TextStyle>(*label_->Style);
    style->Gradient = {{.At = 0, .Color = {1, 0, 0}}, {.At = 1, .Color = {0, 0, 1}}};
    style->Outline.Color = {0, 1, 0};
    style->Outline.Width = 0.04f;
    style->Shadow.Color = {1, 1, 0};
    // With neither width nor softness the shadow shows just where its depth carries it, below the
    // letter.
    style->Shadow.Width = 0;
    style->Shadow.Depth = 0.12f;
    style->Shadow.Softness = 0;
    style->Strike = Color{1, 1, 1};
    label_->Style = Asset<TextStyle>("painted", style);
    label_->FontSize = 600;
    label_->SetText("<s>I  I</s>");
    const Bitmap picture = Service<Window>().Capture();
    Screenshot("text-layers");

    // Down through the left letter, and through the gap between the two. The picture is a third of the design size.
    constexpr int kIntoTheLetter = 20;  // pixels from the left end of the text
    // The picture's middle is x = 320; half the text's width, at a third of the scale, leads to
    // its left end. WidthOf changes the label's text, which does no harm after the capture.
    const int left = 320 - static_cast<int>(WidthOf("I  I") / 3 / 2) + kIntoTheLetter;
    // From the top: background, outline, the red part of the face, strike, the blue part, outline,
    // shadow, background. In the gap the strike alone crosses the background.
    EXPECT_EQ(Runs(picture, {left, 0}, {0, 1}), "kgrwbgyk");
    EXPECT_EQ(Runs(picture, {320, 0}, {0, 1}), "kwk");
}

}  // namespace
}  // namespace Engine
