#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/draw/FrameBuilder.h"
#include "engine/window/PresentGate.h"

namespace Engine {

class Painter;

/// The service that shows the scene. The game makes it with a title; when a headless run asks for it, to take a
/// screenshot, it draws off screen by the same means.
class Window {
public:
    /// Opens a resizable window. Throws, with a message fit for the player, when there is no display.
    explicit Window(const std::string& title);
    Window();
    ~Window();

    /// Brings `Screen` up to the window's size, and the display's sleep up to `Screen`'s setting.
    void Synchronize(double secondsSinceInput);

    /// The next frame is painted even if it looks like the last, as the desktop has lost what the window showed.
    void Repaint() { gate_.Forget(); }

    /// From the window's coordinates, as in its events, to design pixels from the lower left.
    Vec2 ToScreen(int x, int y) const;

    /// Paints the scene and shows it, unless it would show what the display shows already (`PresentGate`).
    void Draw();

    /// The scene as it is now, at `Screen::PixelSize()`.
    Bitmap Capture();

private:
    struct Video;

    const DrawList& BuildFrame();
    void PrepareNewImages();

    std::unique_ptr<Video> video_;
    std::unique_ptr<Painter> painter_;
    FrameBuilder frame_;
    PresentGate gate_;
    double secondsSinceInput_ = 0;
};

/// Writes the scene as it is now to a PNG file, making its folder if need be.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace Engine
