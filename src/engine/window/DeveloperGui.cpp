/*
 * Runs Dear ImGui inside the engine: `Update` feeds it a frame of input, lets the listeners of
 * `OnGui` make their calls and renders, and `AddTo` turns the resulting triangles into clipped
 * ones in the engine's draw list. The constructor makes the context and bakes the font atlas into
 * the image that all those triangles sample. `Update` has to come before `AddTo` in a frame, since
 * the draw data and `isShowing_` come from it.
 */
#include "engine/window/DeveloperGui.h"

#include <cstring>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/content/Resources.h"
#include "engine/draw/Clipping.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Input.h"

namespace Engine {
namespace {

constexpr float kFontSize = 26;  // design pixels
constexpr float kStyleScale = 1.8f;

constexpr std::pair<Key, ImGuiKey> kKeys[] = {{Key::Space, ImGuiKey_Space},
                                              {Key::Escape, ImGuiKey_Escape},
                                              {Key::Enter, ImGuiKey_Enter},
                                              {Key::Backspace, ImGuiKey_Backspace}};

class FontImage final : public Image {
public:
    explicit FontImage(ImFontAtlas& atlas) {
        unsigned char* alphas = nullptr;
        atlas.GetTexDataAsAlpha8(&alphas, &bitmap_.Width, &bitmap_.Height);
        // White premultiplied by its coverage, so that multiplying by a vertex colour tints the
        // glyph. Plain shapes work with the same image, since ImGui points them at a white spot in
        // the atlas.
        for (const uint8_t a : std::span(alphas, bitmap_.Width * bitmap_.Height))
            bitmap_.Pixels.push_back({a, a, a, a});
    }

    int Width() const override { return bitmap_.Width; }
    std::vector<Bitmap> Levels() const override { return {bitmap_}; }

private:
    Bitmap bitmap_;
};

void AddFont(ImFontAtlas& atlas) {
    const auto file = Resources::FindFile("fonts/Play-Bold.otf");
    // With no font added, ImGui falls back on its built-in one when the atlas is built.
    if (!file) return;
    void* const copy = std::memcpy(IM_ALLOC(file->size()), file->data(), file->size());  // the atlas frees it
    atlas.AddFontFromMemoryTTF(copy, static_cast<int>(file->size()), kFontSize);
}

Vertex VertexOf(const ImDrawVert& vertex, float scale) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {Vec2(vertex.pos.x, vertex.pos.y) * scale,
            {vertex.uv.x, vertex.uv.y},
            Pixel::Premultiplied({color.x, color.y, color.z, color.w})};
}

}  // namespace

DeveloperGui::DeveloperGui() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // ImGui looks a key up in `KeysDown` by this number, so `TakeInput` has to index that array by
    // the same `Key` values.
    for (const auto& [ours, theirs] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    AddFont(*io.Fonts);
    // Building the pixels fixes the atlas, so the font is added before. The image needs a shared
    // owner because `Painter` tracks images by weak pointer.
    fontImage_ = std::make_shared<FontImage>(*io.Fonts);
    ImGui::GetStyle().ScaleAllSizes(kStyleScale);
}

DeveloperGui::~DeveloperGui() {
    ImGui::DestroyContext(context_);
}

bool DeveloperGui::HasPointer() const {
    // ImGui refreshes its wish for the mouse in `NewFrame` only, so once the panels are gone the
    // flag may be stale.
    return isShowing_ && ImGui::GetIO().WantCaptureMouse;
}

void DeveloperGui::Update() {
    isShowing_ = OnGui.HasListeners();
    if (!isShowing_) return;

    TakeInput();
    ImGui::NewFrame();
    Guarded("A developer panel", [this] { OnGui.Raise(); });
    ImGui::ErrorCheckEndFrameRecover(nullptr);  // closes what a panel that threw has left open
    ImGui::Render();
}

void DeveloperGui::AddTo(DrawList& list) const {
    // The draw data would be null or left over from the last frame that had panels.
    if (!isShowing_) return;

    const float scale = Screen::PixelsPerUnit();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* const commands : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : commands->CmdBuffer) {
            const ImVec4& area = command.ClipRect;
            const ClipRect clip{{Vec2(area.x, area.y) * scale, Vec2(area.z, area.w) * scale}};
            for (int first = command.IdxOffset, end = first + command.ElemCount; first < end; first += 3) {
                const auto corner = [&](int i) { return VertexOf(commands->VtxBuffer[commands->IdxBuffer[i]], scale); };
                AddClipped(list, {fontImage_.get()}, std::array{corner(first), corner(first + 1), corner(first + 2)},
                           {&clip, 1});
            }
        }
    }
}

void DeveloperGui::TakeInput() {
    const Input& input = Service<Input>();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = Clock::DeltaTime();
    // `Input` measures y from the bottom and ImGui from the top: in a view 1000 high, 900 becomes
    // 100.
    io.MousePos = {input.PointerPosition().x, io.DisplaySize.y - input.PointerPosition().y};
    io.MouseDown[0] = input.IsPointerDown();
    io.MouseWheel = input.WheelNotches();

    // Only presses are read here, no releases, so a key is down just in the frames whose events
    // include its press.
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    for (const InputEvent& event : input.Typing()) {
        if (const auto* const typed = std::get_if<TextTyped>(&event)) io.AddInputCharactersUTF8(typed->Text.c_str());
        if (const auto* const pressed = std::get_if<KeyPressed>(&event))
            io.KeysDown[static_cast<int>(pressed->Key)] = true;
    }
}

}  // namespace Engine
