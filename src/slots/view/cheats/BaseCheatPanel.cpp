/*
 * Draws a column of ImGui controls each time DeveloperGui raises OnGui, which the panel listens to
 * while it is enabled. OnGui puts the line `currentY_` back to the top, and DrawInspector and its
 * overrides then place controls that move it down. TakeRect reserves a place and moves the line,
 * while GetRect only measures from it. Backgrounds and labels go to the background draw list, and
 * controls get small windows of their own above it.
 */
#include "slots/view/cheats/BaseCheatPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "core/GameConfig.h"
#include "engine/base/Service.h"
#include "engine/draw/Screen.h"
#include "engine/window/DeveloperGui.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {
namespace {

using Engine::Rect;
using Engine::Vec2;

constexpr float kScreenHeight = 350;  // panel units
constexpr float kUnfoldButtonWidth = 25;
constexpr Vec2 kBoxTextInset{3, 2};
constexpr ImU32 kBoxColor = IM_COL32(0, 0, 0, 170);
constexpr float kBoxRounding = 8;  // pixels

ImVec2 ToGui(Vec2 point) {
    return {point.x, point.y};
}

/// While it lives, one control can be placed on `area`. Each control has an unseen window of its own, so that the game
/// keeps the pointer everywhere else.
class ControlArea {
public:
    // ImGui knows a window by its name, so the name joins the panel's address with the top of the
    // area in whole pixels. It stays the same from frame to frame while the control does not move.
    // Two controls of one panel at the same height would share a window.
    ControlArea(const void* panel, const Rect& area) {
        constexpr ImGuiWindowFlags kUnseen =
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove;
        ImGui::SetNextWindowPos(ToGui(area.Min));
        ImGui::SetNextWindowSize(ToGui(area.Size()));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
        // ImGui's own minimum window size would otherwise enlarge the window of a small control,
        // and the padding would push the control off its area.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {0, 0});
        ImGui::Begin(fmt::format("{} {:.0f}", panel, area.Min.y).c_str(), nullptr, kUnseen);
        // Begin has already read both values, so they are dropped here and do not reach the
        // control inside.
        ImGui::PopStyleVar(2);
    }
    ControlArea(const ControlArea&) = delete;
    ControlArea& operator=(const ControlArea&) = delete;
    // ImGui wants End after every Begin, whatever Begin returned. This is also why the class
    // cannot be copied: a copy would call End a second time.
    ~ControlArea() { ImGui::End(); }
};

void DrawBox(const Rect& area) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(ToGui(area.Min), ToGui(area.Max), kBoxColor, kBoxRounding);
}

// Wraps the text at the width of the area; the height does not clip it. The end pointer is passed
// because a string_view need not end in a zero.
void DrawLabel(std::string_view text, const Rect& area, const BaseCheatPanel::TextStyle& style) {
    const ImColor color(style.Color.R, style.Color.G, style.Color.B, style.Color.A);
    ImGui::GetBackgroundDrawList()->AddText(nullptr, style.FontSize, ToGui(area.Min), color, text.data(),
                                            text.data() + text.size(), area.Size().x);
}

}  // namespace

void BaseCheatPanel::OnEnable() {
    Engine::Service<Engine::DeveloperGui>().OnGui.Add(Bind(this, &BaseCheatPanel::OnGui));
}

void BaseCheatPanel::OnDisable() {
    Engine::Service<Engine::DeveloperGui>().OnGui.Remove(Bind(this, &BaseCheatPanel::OnGui));
}

void BaseCheatPanel::OnGui() {
    // Worked out anew every frame, since subclasses may change PanelWidth: the default 60 gives 60
    // - 2 * 5 = 50.
    BtnWidth = PanelWidth - 2 * LeftPadding;
    currentY_ = PositionY - DefaultLineHeight;
    DrawInspector();
}

bool BaseCheatPanel::DrawInspector() {
    if (!IsActive) return false;

    if (Core::GameConfig::FoldCheats()) {
        // While folded, this small button is all that is drawn. The override gets false, so it
        // adds nothing.
        if (PlaceButton("+", kUnfoldButtonWidth, BtnHeight, PositionX + kUnfoldButtonWidth, 0)) {
            Core::GameConfig::SetFoldCheats(false);
        }
        return false;
    }

    DrawBox(Rect::FromSize({PositionX * CurrentScale(), PositionY}, Vec2(PanelWidth, PanelHeight) * CurrentScale()));
    if (PlaceButton("Hide Cheats")) {
        Core::GameConfig::SetFoldCheats(true);
        // The rest of the column is left out in the very frame of the click.
        return false;
    }
    Space();
    return true;
}

bool BaseCheatPanel::PlaceButton(std::string_view text, float width, float height, float x, float y) {
    const Rect area = TakeRect(width, height, x, y);
    const ControlArea control(this, area);
    // The label is also ImGui's id within the window. As each control has its own window, equal
    // labels at different heights do not clash.
    return ImGui::Button(std::string(text).c_str(), ToGui(area.Size()));
}

std::string BaseCheatPanel::PlaceTextArea(std::string value, float width, float height, float x, float y) {
    const Rect area = TakeRect(width, height, x, y);
    const ControlArea control(this, area);
    // ImGui hides what follows ## and uses it as the id, so the field shows no caption.
    ImGui::InputTextMultiline("##text", &value, ToGui(area.Size()));
    return value;
}

bool BaseCheatPanel::AddEditStringField(std::string& value, float width, float height) {
    const std::string before = value;
    // The field edits a copy, so `value` can be compared with what it held before this frame.
    value = PlaceTextArea(before, width, height, PositionX, 0);
    return value != before;
}

void BaseCheatPanel::PlaceLabel(std::string_view text, float width, float height, float x, float y, bool changeLine) {
    // A label takes no room of its own. With `changeLine` the line moves down by `height` before
    // drawing; without it the text lands on the present line.
    if (changeLine) Space(height);
    DrawLabel(text, GetRect(width, height, x, y), GetStyle());
}

void BaseCheatPanel::PlaceBox(std::span<const std::string> items, float width, float height, float x, float y) {
    const Rect area = TakeRect(width, height, x, y);
    DrawBox(area);
    DrawLabel(Core::StringUtils::Join("\n", items),
              Rect::FromSize(area.Min + kBoxTextInset * CurrentScale(), area.Size()), GetStyle());
}

Rect BaseCheatPanel::GetRect(float width, float height, float x, float y) const {
    // `x` and `y` are scaled, while `currentY_` is in pixels already. On a screen 700 pixels high
    // the scale is 2, so x = 80 gives (80 + 5) * 2 = 170 pixels.
    const Vec2 corner = Vec2(x + LeftPadding, y) * CurrentScale() + Vec2(0, currentY_);
    return Rect::FromSize(corner, Vec2(width, height) * CurrentScale());
}

// The line rests DefaultLineHeight above the top of the next control. A button 14 high moves it by
// 7 before and 7 after, 14 in all, so the next one starts just where this one ends. The offset `y`
// shifts the control but not the line.
Rect BaseCheatPanel::TakeRect(float width, float height, float x, float y) {
    Space(DefaultLineHeight);
    const Rect area = GetRect(width, height, x, y);
    Space(height - DefaultLineHeight);
    return area;
}

float BaseCheatPanel::CurrentScale() {
    return Engine::Screen::Size().y / kScreenHeight;
}

}  // namespace SlotsEngine
