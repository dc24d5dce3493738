#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// A developer's panel over the game: a box with a column of controls. Folding one panel folds them all.
///
/// Lengths are in panel units, of which the screen is 350 high, unless they are said to be pixels; y points down.
class BaseCheatPanel : public Engine::Component {
public:
    static constexpr float DefaultLineHeight = 7;
    static constexpr float LeftPadding = 5;
    static constexpr std::string_view DisableText = "Disable";
    static constexpr std::string_view EnableText = "Enable";

    struct TextStyle {
        float FontSize = 15;  // pixels
        Engine::Color Color;
    };

    float PositionX = 80;
    float PositionY = 160;  // pixels
    bool IsActive = false;
    float DefaultPanelHeight = 99;
    float DefaultPanelWidth = 60;
    float PanelHeight = DefaultPanelHeight;
    float PanelWidth = DefaultPanelWidth;
    float BtnHeight = 14;
    float BtnWidth = 14;  // follows `PanelWidth`

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Once a frame. True when the panel is open, so that a subclass may add its controls.
    virtual bool DrawInspector();

    // Controls. Each goes below the one before.

    /// Whether it was clicked.
    bool PlaceButton(std::string_view text, float width, float height, float x, float y);
    /// A button across the panel.
    bool PlaceButton(std::string_view text) { return PlaceButton(text, BtnWidth, BtnHeight, PositionX, 0); }
    /// Gives the text as edited.
    std::string PlaceTextArea(std::string value, float width, float height, float x, float y);
    /// Whether the player changed `value`.
    bool AddEditStringField(std::string& value, float width, float height);
    void PlaceLabel(std::string_view text, float width, float height, float x, float y, bool changeLine);
    void PlaceBox(std::span<const std::string> items, float width, float height, float x, float y);
    void Space(float height = 3) { currentY_ += height * CurrentScale(); }

    /// In pixels, at the present line.
    Engine::Rect GetRect(float width, float height, float x, float y) const;
    static TextStyle GetStyle() { return {}; }
    /// Pixels to one unit.
    static float CurrentScale();

private:
    void OnGui();
    /// The place of the next control; the line moves below it.
    Engine::Rect TakeRect(float width, float height, float x, float y);

    float currentY_ = 0;  // pixels
};

}  // namespace SlotsEngine
