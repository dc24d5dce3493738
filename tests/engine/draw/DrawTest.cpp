/*
 * Checks pictures, cameras, draw order, masks, sliced sprites, blending, developer panels and
 * frame pacing against results worked out by hand. The scene tests share the DrawTest fixture:
 * they place squares with AddSquare, turn the scene into triangles with Vertices, and reduce these
 * to an order with DrawnIds or to an area with DrawnArea. Others capture what the window has
 * rendered and compare single pixels. Tests that bring their own picture files must set the
 * overlay directory and restart the engine before they load a sprite. The PictureTest and
 * FramePacerTest cases need no fixture.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <imgui.h>

#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Mask.h"
#include "engine/draw/PlainPng.h"
#include "engine/draw/Screen.h"
#include "engine/draw/ScreenFill.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/widgets/Input.h"
#include "engine/window/DeveloperGui.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// The middle of the 1920 x 1080 design area, in world units.
constexpr Vec2 kCenter{960, 540};

// The helpers look at the scene as it is at the moment of the call, so a test may change an object
// and simply ask again.
class DrawTest : public Testing::EngineFixture {
protected:
    /// A square of 100, whose red channel tells it from the others in a draw list.
    static Ref<SpriteRenderer> AddSquare(int id, Vec3 position, const Ref<SceneObject>& parent = nullptr) {
        const auto object = SceneObject::Create("Square", parent);
        object->SetPosition(position);
        const auto square = object->Add<SpriteRenderer>();
        square->Sprite = Resources::Load<Sprite>("icons/coin");
        square->Size = Vec2(100);
        // The red of a vertex is read back as a whole number, so 3 / 255 comes out as 3 in
        // DrawnIds. An id must therefore stay within 0 to 255.
        square->Color.R = id / 255.f;
        return square;
    }

    std::vector<Vertex> Vertices() {
        // The list is built anew on each call, and its batches are joined in the order in which
        // they are drawn.
        const DrawList& list = frame_.Build();
        std::vector<Vertex> all;
        for (const auto& batch : list.Batches()) std::ranges::copy(list.Vertices(batch), std::back_inserter(all));
        return all;
    }

    std::vector<int> DrawnIds() {
        std::vector<int> ids;
        for (const Vertex& vertex : Vertices()) ids.push_back(vertex.Color.R);
        // Only neighbours that are equal are merged. The vertices of one square become one id, but
        // a square drawn in two separate places of the order would be listed twice, and the test
        // would show it.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    float DrawnArea() {
        const std::vector<Vertex> vertices = Vertices();
        float area = 0;
        // Three vertices in a row make a triangle. The determinant of two of its sides is twice
        // its area, and the absolute value makes the winding irrelevant. A square of 100 gives
        // 10000 + 10000, halved at the end to 10000. Overlapping shapes are counted in full, each
        // on its own.
        for (size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 origin = vertices[i].Position;
            area +=
                std::abs(determinant(glm::mat2(vertices[i + 1].Position - origin, vertices[i + 2].Position - origin)));
        }
        return area / 2;
    }

    FrameBuilder frame_;
};

/// A picture with an alpha channel decodes without a conversion, one without it through one: both come out in our order
/// and premultiplied.
TEST(PictureTest, DecodesWithAndWithoutAlphaInOrderAndPremultiplied) {
    // One opaque red pixel and one blue pixel at alpha 128. Premultiplied, the blue becomes 255 *
    // 128 / 255 = 128, while the red stays as it is.
    std::array<uint8_t, 8> rgba{255, 0, 0, 255, 0, 0, 255, 128};
    // The surface borrows this array instead of copying it, so the array must outlive it. A row is
    // 2 pixels of 4 bytes, hence the pitch of 8.
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    std::string png;
    SDL_RWops stream{};
    // SDL wants a plain function pointer, so the lambda can capture nothing and finds its string
    // through the stream's own data pointer. It must return the count of items written, since a
    // smaller number means failure to SDL.
    stream.write = [](SDL_RWops* to, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(to->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    stream.hidden.unknown.data1 = &png;
    // The last argument of 0 leaves the stream open: it lives on the stack and has no close
    // function to call.
    ASSERT_EQ(IMG_SavePNG_RW(surface, &stream, 0), 0);
    SDL_FreeSurface(surface);
    EXPECT_THAT(Bitmap::FromPng(png).Pixels, ElementsAre(Pixel{255, 0, 0, 255}, Pixel{0, 0, 128, 128}));

    // At alpha 255 premultiplying changes nothing, so the pixels must come back exactly. The three
    // colours of each pixel differ, so swapped channels would show.
    Bitmap opaque(2, 1);
    opaque.Pixels = {{10, 20, 30, 255}, {200, 100, 0, 255}};
    EXPECT_EQ(Bitmap::FromPng(opaque.ToPng()).Pixels, opaque.Pixels);
}

/// The smaller levels of an even picture are made apart from the linear stretch, which halves any other.
TEST(PictureTest, HalvesAsTheLinearStretchDoes) {
    uint32_t state = 7;
    // Two sizes are even both ways, one has an odd width and one an odd height, so both ways of
    // halving are compared with SDL's stretch.
    for (const auto [width, height] : {std::pair{10, 6}, {2, 2}, {5, 4}, {4, 5}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Bitmap picture(width, height);
        for (Pixel& pixel : picture.Pixels) {
            // The fixed start makes the same pictures on each run, and the unsigned arithmetic may
            // wrap freely.
            state = state * 1103515245 + 12345;
            pixel = {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16),
                     static_cast<uint8_t>(state >> 8), static_cast<uint8_t>(state >> 4)};
        }
        // An odd side is rounded up: 5 x 4 becomes 3 x 2.
        Bitmap stretched((width + 1) / 2, (height + 1) / 2);
        // The surface works on the bitmap's own memory, so the stretch writes straight into
        // `stretched`, and freeing the surface leaves the pixels alone.
        const auto view = [](Bitmap& bitmap) {
            return SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels.data(), bitmap.Width, bitmap.Height, 32,
                                                      bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32);
        };
        SDL_Surface* const from = view(picture);
        SDL_Surface* const to = view(stretched);
        ASSERT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0);
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        EXPECT_EQ(picture.Halved().Pixels, stretched.Pixels);
    }
}

/// Rows filtered by their left neighbour decode a third faster than by those above, which is what the renderer writes,
/// and premultiplied pixels in one chunk, inflated by the quicker inflater, faster still.
TEST(PictureTest, TheBuiltSpritesAreInThePlainFormForQuickDecoding) {
    // Each picture is paired with the types of its chunks, which must match in order as well as in
    // number.
    const std::pair<const char*, std::vector<std::string>> sprites[] = {
        {"app/sprites/icons/coin.png", {"IHDR", "pmAL", "IDAT", "IEND"}},
        // Large pictures are in bands, a chunk each, for as many threads.
        {"app/sprites/space/nebula.png", {"IHDR", "bnDS", "IDAT", "IDAT", "IDAT", "IEND"}},
        {"app/sprites/Planets/Vivudar.png", {"IHDR", "pmAL", "bnDS", "IDAT", "IDAT", "IDAT", "IEND"}},
    };
    for (const auto& [sprite, chunks] : sprites) {
        SCOPED_TRACE(sprite);
        const std::string png = ReadFile(BuiltContentDir() / sprite);
        std::vector<std::string> types;
        // The walk starts behind the 8 bytes of the PNG signature and goes on while a length and a
        // type can still be read. A chunk takes 12 bytes besides its body: length, type and
        // checksum. An IHDR of 13 bytes at 8 thus puts the next chunk at 33.
        for (size_t at = 8; at + 8 <= png.size();) {
            types.push_back(png.substr(at + 4, 4));
            uint32_t length = 0;
            // The length is stored with its highest byte first. Without the cast, a byte above 127
            // could be sign-extended and spoil the bits already gathered.
            for (size_t byte = 0; byte < 4; ++byte) length = length << 8 | static_cast<uint8_t>(png.at(at + byte));
            at += 12 + length;
        }
        EXPECT_EQ(types, chunks);
        EXPECT_TRUE(ReadPlainPng(png));
    }
}

TEST_F(DrawTest, AWindowOfAnyShapeShowsTheWholeDesignAreaCentred) {
    // The tighter side decides the scale and the other shows more on both sides. 1024 x 768 needs
    // 1920 / 1024 = 1.875 units a pixel, so it is 1440 units high: 360 more than the design, 180
    // below and 180 above.
    const std::pair<glm::ivec2, Rect> cases[] = {{{1280, 720}, {{0, 0}, {1920, 1080}}},
                                                 {{1024, 768}, {{0, -180}, {1920, 1260}}},
                                                 {{2520, 1080}, {{-300, 0}, {2220, 1080}}}};
    for (const auto& [pixels, view] : cases) {
        Screen::SetPixelSize(pixels);
        EXPECT_EQ(Camera::VisibleWorld(), view);
    }

    // The screen is still 2520 x 1080 from the last case. The camera stands at x 1960, so its left
    // edge is at 1960 - 1260 = 700, and a depth of 10 from z -10 is z 0.
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Object().SetPosition(Vec3(kCenter + Vec2(1000, 0), -10));
    EXPECT_EQ(Camera::Main()->ScreenToWorld({0, 0, 10}), Vec3(700, 0, 0));
    EXPECT_EQ(camera->WorldToScreen(camera->ViewportToWorld({1, 1, 0})), Vec3(2520, 1080, 0));
    camera->Object().DestroyNow();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(DrawTest, DrawsAndPicksByLayerThenOrderThenDepthThenTreeWithGroupsAsOne) {
    const auto group = SceneObject::Create("Group");
    group->Add<SortingGroup>()->Order = 1;
    std::map<int, Ref<SpriteRenderer>> squares;
    // The squares are created out of order on purpose. Only 2 and 3 differ in nothing but their
    // place in the tree, so 2 must be created before 3 to be drawn behind it.
    for (const int id : {8, 7, 4, 2, 3, 1}) squares[id] = AddSquare(id, {kCenter, 0});
    for (const int id : {6, 5}) squares[id] = AddSquare(id, {kCenter, 0}, group);
    // Each setting must beat the weaker ones: 1 stays at the back by its layer despite its order
    // of 100, and 4 comes after 3 by being nearer. Inside the group, 6 is in the Front layer and 5
    // has an order of -50, yet outside it both count as the group's order of 1, between 4 and 7.
    squares[8]->Layer = SortingLayer::Popup;
    squares[7]->Order = 2;
    squares[6]->Layer = SortingLayer::Front;
    squares[5]->Order = -50;
    squares[4]->Object().SetPosition(Vec3(kCenter, -1));
    squares[1]->Layer = SortingLayer::Background;
    squares[1]->Order = 100;

    EXPECT_THAT(DrawnIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    for (int id = 1; id < 8; ++id) {
        EXPECT_TRUE(DrawOrder::Of(squares[id]->Object()) < DrawOrder::Of(squares[id + 1]->Object())) << id;
    }

    // An object with nothing to draw still has a place in the order, just after its parent, so
    // that a tap on it can be ranked against what is drawn.
    const auto hitArea = SceneObject::Create("Hit area", &squares[7]->Object());
    EXPECT_TRUE(DrawOrder::Of(*hitArea) > DrawOrder::Of(squares[7]->Object()));
    EXPECT_TRUE(DrawOrder::Of(*hitArea) < DrawOrder::Of(squares[8]->Object()));
}

TEST_F(DrawTest, LeavesOutWhatIsInactiveDisabledFlatFadedOrOffScreen) {
    // Each square has one reason of its own to be left out. The last two are 100 wide around their
    // position: at x -51 the right edge is at -1, just off the screen, and at -49 it is at 1, just
    // on it.
    AddSquare(1, {kCenter, 0})->Object().SetActive(false);
    AddSquare(2, {kCenter, 0})->SetEnabled(false);
    AddSquare(3, {kCenter, 0})->Object().SetLocalScale(Vec3(0));
    AddSquare(4, {kCenter, 0})->Object().Add<SortingGroup>()->Color.A = 0;
    AddSquare(5, {-51, 540, 0});
    AddSquare(6, {-49, 540, 0});
    EXPECT_THAT(DrawnIds(), ElementsAre(6));
}

TEST_F(DrawTest, AStackOfVeilsDimsTheViewOnceBehindTheTopOneAndABackdropIsNoVeil) {
    const auto fill = [](int id, SortingLayer layer, bool veil) {
        const auto screenFill = SceneObject::Create("Fill")->Add<ScreenFill>();
        screenFill->Layer = layer;
        screenFill->Veil = veil;
        screenFill->Color.R = id / 255.f;  // as the squares tell themselves apart
        return screenFill;
    };
    fill(1, SortingLayer::Background, false);
    fill(2, SortingLayer::Popup, true);
    const auto dialogDim = fill(3, SortingLayer::Front, true);
    // Of the two veils only the one in Front, the higher layer, is drawn. The background fill is
    // not a veil, so it stays.
    EXPECT_THAT(DrawnIds(), ElementsAre(1, 3));

    // One that is faded out or gone leaves the dimming to the one below.
    dialogDim->Color.A = 0;
    EXPECT_THAT(DrawnIds(), ElementsAre(1, 2));
    // Full alpha is restored first, so that being inactive is the only thing that can take the
    // veil out of the next list.
    dialogDim->Color.A = 1;
    dialogDim->Object().SetActive(false);
    EXPECT_THAT(DrawnIds(), ElementsAre(1, 2));
}

TEST_F(DrawTest, MasksMakeWindowsAndHolesInTheirOwnBranchOnly) {
    const auto window = SceneObject::Create("Window");
    window->SetPosition(kCenter);
    // The mask is narrower than the square but taller, so it cuts the width to 60 and leaves the
    // height of 100.
    window->Add<Mask>()->Size = {60, 200};
    const auto square = AddSquare(1, {kCenter, -5}, window);
    EXPECT_NEAR(DrawnArea(), 60 * 100, 0.1);

    // The hole is a sibling of the square: a mask works on the branch of its parent. With its
    // pivot in the corner it reaches from the centre 10 to the right and 20 up, wholly inside the
    // window, so it takes away exactly 200. The outsider adds its full 10000, which makes 15800.
    const auto hole = SceneObject::Create("Hole", window)->Add<Mask>();
    hole->Mode = MaskMode::HideInside;
    hole->Size = {10, 20};
    hole->Pivot = {0, 0};
    const auto outsider = AddSquare(2, {kCenter, 0});
    EXPECT_NEAR(DrawnArea(), 60 * 100 - 10 * 20 + 100 * 100, 0.1);

    // 40 to the right is beyond the window's half width of 30, (5, 5) lies in the hole, and (-5,
    // -5) lies in the window but not in the hole. The outsider is in neither mask's branch, so the
    // same hole does not hide it.
    EXPECT_TRUE(Mask::Hides(square->Object(), kCenter + Vec2(40, 0)));
    EXPECT_TRUE(Mask::Hides(square->Object(), kCenter + Vec2(5, 5)));
    EXPECT_FALSE(Mask::Hides(square->Object(), kCenter - Vec2(5, 5)));
    EXPECT_FALSE(Mask::Hides(outsider->Object(), kCenter + Vec2(5, 5)));
}

TEST_F(DrawTest, SlicedSpritesKeepTheirBordersAndClippedOnesTheirPlace) {
    // With the plate's top left corner at x 0, a vertex's x is its distance from the left edge.
    const auto plate = AddSquare(1, {0, 1080, 0});
    plate->Sprite = Resources::Load<Sprite>("ui/plate");  // 200 x 140, with borders of 40
    plate->Size = {600, 300};
    plate->Pivot = Vec2(0, 1);
    const auto columns = [this] {
        // Maps the x of each column of vertices to the percentage of the picture's width shown
        // there. Vertices of one column share a key, so each column appears once.
        std::map<long, long> percentShownAt;
        for (const Vertex& vertex : Vertices())
            percentShownAt[std::lround(vertex.Position.x)] = std::lround(vertex.Uv.x * 100);
        return percentShownAt;
    };
    using Columns = std::map<long, long>;
    // A border of 40 in a picture 200 wide ends at 20 percent, and the other starts at 80. At a
    // width of 600 the borders keep their 40 units and only the middle, from 40 to 560, is
    // stretched.
    EXPECT_EQ(columns(), (Columns{{0, 0}, {40, 20}, {560, 80}, {600, 100}}));

    // Clipping cuts without squeezing: the new edge at 300 is halfway along the middle part, and
    // so halfway between 20 and 80 percent.
    plate->Clip.Max.x = 0.5f;
    EXPECT_EQ(columns(), (Columns{{0, 0}, {40, 20}, {300, 50}}));

    plate->Clip = Canvas::kWhole;
    // The plate is now narrower than its two borders together, which need 80. Its right edge must
    // still show the right edge of the picture.
    plate->Size.x = 40;
    EXPECT_EQ(columns().at(40), 100);
}

TEST_F(DrawTest, BlendsOnTheGraphicsCardWithoutDarkFringes) {
    // A third of the design size, so the world's centre, where the scrap lies, is at pixel (320,
    // 180).
    Screen::SetPixelSize({640, 360});
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Object().SetPosition(kCenter);
    // An id of 255 gives a full red, so the square does not tint its picture.
    const auto scrap = AddSquare(255, {kCenter, 0});
    scrap->Sprite = Resources::Load<Sprite>("fx/confetti");  // white, on transparent black
    // The turn makes the edges fall between pixels, where the white is blended with the
    // transparent black around it.
    scrap->Object().SetLocalAngle(20);
    const auto capture = [] { return Bitmap::FromPng(Service<Window>().Capture().ToPng()); };

    camera->Background = {1, 1, 1};
    const Bitmap onWhite = capture();
    // White over white must stay white. Black leaking in from the transparent pixels would lower
    // the green somewhere along the edge.
    EXPECT_GE(std::ranges::min(onWhite.Pixels, {}, &Pixel::G).G, 254);

    // In bytes the background is 0.2 * 255 = 51 and the scrap 0.4 * 255 = 102. Normal blending
    // replaces the background, an intensity of 2 doubles the red to 204, and additive blending
    // gives 102 + 51 = 153 over the 51 of the other channels.
    camera->Background = {0.2f, 0.2f, 0.2f};
    scrap->Color = {0.4f, 0, 0};
    EXPECT_EQ(capture().At(320, 180), (Pixel{102, 0, 0, 255}));
    scrap->Intensity = 2;
    EXPECT_EQ(capture().At(320, 180), (Pixel{204, 0, 0, 255}));
    // Set back first, or the additive red would be 204 + 51 and end at the limit of 255.
    scrap->Intensity = 1;
    scrap->Blend = Blend::Additive;
    EXPECT_EQ(capture().At(320, 180), (Pixel{153, 51, 51, 255}));
}

TEST_F(DrawTest, ADamagedPictureIsReportedOnceHoweverOftenItIsDrawn) {
    const Testing::TempDirectory overlay;
    const std::filesystem::path sprites = overlay.Path() / "app" / "sprites";
    create_directories(sprites);
    const std::string png = Resources::FindFile("sprites/icons/coin.png").value();
    // The first has a valid signature and breaks off within its first chunk; the second is no PNG
    // from its first byte.
    const std::pair<const char*, std::string> damaged[] = {{"cut", png.substr(0, 12)},
                                                           {"foreign", std::string(200, 'x')}};
    for (const auto& [name, bytes] : damaged) {
        ReplaceFile(sprites / fmt::format("{}.png", name), bytes);
        ReplaceFile(sprites / fmt::format("{}.png.json", name), R"({"Size": [100, 100]})");
    }
    // The directory must be set before the restart, and the scene is built only after it.
    Config.ContentOverlayDir = overlay.Path();
    RestartEngine();
    Log.AllowError("Preparing a picture");

    Screen::SetPixelSize({640, 360});
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Object().SetPosition(kCenter);
    camera->Background = {1, 1, 1};
    for (const auto& [name, bytes] : damaged) AddSquare(1, {kCenter, 0})->Sprite = Resources::Load<Sprite>(name);
    // A sound picture beside the damaged ones. 300 units are 100 pixels at this scale, so it
    // appears at (320 + 100, 180), the pixel read below.
    AddSquare(2, {kCenter + Vec2(300, 0), 0});
    // Five frames try to draw the damaged pictures, so a report for each frame would be counted
    // five times.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_NE(Service<Window>().Capture().At(420, 180), (Pixel{255, 255, 255, 255})) << "the rest is drawn";
    }
    EXPECT_EQ(Log.Count("Preparing a picture: sprites/cut.png"), 1);
    EXPECT_EQ(Log.Count("Preparing a picture: sprites/foreign.png"), 1);
}

TEST_F(DrawTest, APictureDecodedAheadIsTheOneThatItsDecodingWouldGiveAndAFailureComesWithIt) {
    const Testing::TempDirectory overlay;
    const std::filesystem::path sprites = overlay.Path() / "app" / "sprites";
    create_directories(sprites);
    const std::string png = Resources::FindFile("sprites/icons/coin.png").value();
    for (const auto& [name, bytes] : {std::pair{"whole", png}, std::pair{"cut", png.substr(0, 12)}}) {
        ReplaceFile(sprites / fmt::format("{}.png", name), bytes);
        ReplaceFile(sprites / fmt::format("{}.png.json", name), R"({"Size": [100, 100]})");
    }
    Config.ContentOverlayDir = overlay.Path();
    RestartEngine();
    // Switched on after the restart and before the sprites are loaded, so that both pictures are
    // among those decoded ahead.
    Service<NewImages>().AreMadeAhead = true;

    const std::shared_ptr<const Image> whole = Resources::Load<Sprite>("whole")->Image;
    const std::shared_ptr<const Image> cut = Resources::Load<Sprite>("cut")->Image;
    const std::vector<Bitmap> ahead = whole->Levels();
    const std::vector<Bitmap> now = whole->Levels();  // nothing is left ahead: decoded again
    ASSERT_EQ(ahead.size(), now.size());
    // More than one level is needed for the halvings to be compared too, not just the picture
    // itself.
    ASSERT_GT(now.size(), 1u);
    for (size_t level = 0; level < now.size(); ++level) {
        EXPECT_EQ(ahead[level].Width, now[level].Width);
        EXPECT_TRUE(ahead[level].Pixels == now[level].Pixels) << "level " << level;
    }
    // Loading the sprite has not thrown; the failure reaches whoever asks for the levels. Asking
    // again must fail again instead of giving an empty picture.
    EXPECT_THROW(cut->Levels(), std::runtime_error);
    EXPECT_THROW(cut->Levels(), std::runtime_error);
}

TEST_F(DrawTest, PicturesLoadedAfterTheFirstFrameAreDecodedAheadToo) {
    Service<NewImages>().AreMadeAhead = true;
    // Drawing must not switch off decoding ahead. The second frame catches a change that would
    // come only after the first is done.
    for (int frame = 0; frame < 2; ++frame) Service<Window>().Draw();
    EXPECT_TRUE(Service<NewImages>().AreMadeAhead);
}

TEST_F(DrawTest, TheKitsButtonsCanBeTappedUntilAPopupCoversThem) {
    LoadScene("KitSampler");
    // Gives the scene a second to settle before it is pictured and tapped.
    RunFor(1);
    Screenshot("kit");
    for (const char* name : {"Collect", "Close"}) EXPECT_TRUE(CanTap(name)) << name;
    for (const char* name : {"Buy", "Counter/Plus", "Volume", "Music"}) EXPECT_FALSE(CanTap(name)) << name;

    // Nothing but the popup changes here, so it alone must have kept the same four controls from
    // being tapped.
    FindObject("Popup")->SetActive(false);
    for (const char* name : {"Buy", "Counter/Plus", "Volume", "Music"}) EXPECT_TRUE(CanTap(name)) << name;
}

TEST_F(DrawTest, ADeveloperPanelTakesClicksAndSurvivesItsOwnFault) {
    int clicks = 0;
    Service<DeveloperGui>().OnGui.Add(Unowned([&clicks] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize);
        // The count goes up only on a click, and only the first click throws. The exception skips
        // ImGui::End, so the engine has to put ImGui's window stack right for the later frames to
        // work.
        if (ImGui::Button("Add coins", {200, 100}) && ++clicks == 1) throw std::runtime_error("out of coins");
        ImGui::End();
    }));
    Log.ExpectError("out of coins");

    for (int i = 0; i < 2; ++i) {
        // The panel must have been laid out before it can be clicked; the steps also let the
        // previous click be handled.
        Step(3);
        // The pointer's y runs upwards, so 1020 of 1080 is 60 below the top, on the button. No
        // step comes between press and release: a tap within one frame must count as a click.
        Service<Input>().Push(PointerPressed{{100, 1020}});
        Service<Input>().Push(PointerReleased{{100, 1020}});
    }
    Step(3);
    // The second click proves that the panel lives on after its exception.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Service<DeveloperGui>().HasPointer());

    const Bitmap picture = Service<Window>().Capture();
    EXPECT_NE(picture.At(30, 30), picture.At(900, 500));
}

TEST(FramePacerTest, MakesSixtyUpdatesASecondAtAnyDisplayRateButForgivesAStall) {
    for (const int hertz : {7, 24, 59, 60, 75, 144}) {
        FramePacer pacer;
        int updates = 0;
        // Ten seconds of pictures, the one at 0 included. At 7 hertz a picture is due 8 or 9
        // updates, at 144 many are due none, yet both must add up to about 600. The factor 1.0
        // keeps the division from being done in whole numbers.
        for (int picture = 0; picture <= 10 * hertz; ++picture) updates += pacer.TakeDue(1.0 * picture / hertz);
        EXPECT_NEAR(updates, 600, 1) << hertz;
        // The time jumps from 10 to 60 seconds, a debt of 3000 updates. It must be capped, and the
        // same time asked again shows that the rest was dropped and not merely put off.
        EXPECT_LE(pacer.TakeDue(60), FramePacer::kMaxUpdatesAtOnce);
        EXPECT_LE(pacer.TakeDue(60), 1);
    }
}

}  // namespace
}  // namespace Engine
