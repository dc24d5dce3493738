/*
 * Owns the game's window, or a hidden one for headless runs, and takes the scene from
 * `FrameBuilder` to `Painter`. `Draw` uploads new images, builds the frame and presents it if the
 * `PresentGate` admits it, while `Capture` builds a frame and reads it back without asking the
 * gate. `Synchronize` passes the window's pixel size on to `Screen`, so it belongs before the
 * drawing of a frame. `Video` holds SDL's video system and the window, and outlives the painter
 * that draws on them.
 */
#include "engine/window/Window.h"

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/device/Files.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "engine/window/DeveloperGui.h"
#include "engine/window/Painter.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kMinSize{640, 360};
constexpr float kShareOfDesktop = 0.85f;

/// SDL's video, from start to stop.
class VideoSystem {
public:
    explicit VideoSystem(bool offScreen) {
        // The override priority makes this win over a driver named in the environment.
        if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Only the game's own loop answers a signal; a headless run should simply end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL holds the screen saver off by default; here `Synchronize` decides that.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (offScreen && !started) Sdl::Fail("draw off screen");

        // When no driver is asked for, SDL falls back on drivers that show nothing.
        const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
        // A driver that was asked for is accepted whatever it is, which covers the off-screen
        // case. Without such a request, "dummy" or "offscreen" means that no real display was
        // found.
        if (started && (SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy"))) return;
        // The destructor does not run when the constructor throws, so video is stopped here.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");
    }

    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The design's shape, as large as sits comfortably on the desktop.
glm::ivec2 StartingSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) < 0) return kMinSize;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Screen::kDesignSize;
    // The tighter direction decides, so that both sides fit and the design's shape is kept.
    return glm::round(Screen::kDesignSize * std::min(room.x, room.y));
}

}  // namespace

struct Window::Video {
    explicit Video(bool offScreen) : System(offScreen) {}

    void Open(const std::string& title, glm::ivec2 size, Uint32 flags) {
        Handle = Sdl::Own(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
            "open a window");
    }

    // Declared before the window, so that the window is destroyed while video still runs.
    VideoSystem System;
    Sdl::Owned<SDL_Window> Handle;
};

Window::Window(const std::string& title) : video_(std::make_unique<Video>(false)) {
    video_->Open(title, StartingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    SDL_SetWindowMinimumSize(video_->Handle.get(), kMinSize.x, kMinSize.y);
    painter_ = std::make_unique<Painter>(*video_->Handle, true);
    Service<NewImages>().AreMadeAhead = true;  // it takes them in every frame that it draws
    Synchronize(0);
}

Window::Window() : video_(std::make_unique<Video>(true)) {
    // The size hardly matters, as `Capture` draws into a texture of `Screen`'s size.
    video_->Open("", kMinSize, SDL_WINDOW_HIDDEN);
    painter_ = std::make_unique<Painter>(*video_->Handle, false);
}

// Defined here because `Video` and `Painter` are incomplete types in the header.
Window::~Window() = default;

void Window::Synchronize(double secondsSinceInput) {
    Screen::SetPixelSize(painter_->PixelSize());
    secondsSinceInput_ = secondsSinceInput;

    const int timeout = Screen::SleepTimeout();
    // With a timeout of 60, the display is kept awake at 59 seconds without input and may sleep
    // from 60 on.
    if (timeout == Screen::kNeverSleep || secondsSinceInput < timeout) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size{1};
    SDL_GetWindowSize(video_->Handle.get(), &size.x, &size.y);
    // Takes the middle of the pixel and turns y over: in a window 720 high, row 0 becomes 719.5
    // and row 719 becomes 0.5, before scaling to `Screen::Size()`.
    return Vec2(x + 0.5f, size.y - y - 0.5f) / Vec2(size) * Screen::Size();
}

void Window::Draw() {
    // Done before the gate is asked, so new images get their textures even in a frame that is not
    // shown.
    PrepareNewImages();
    const DrawList& frame = BuildFrame();
    if (!gate_.Admit(frame, Clock::RealTime(), secondsSinceInput_)) return;
    painter_->Present(frame);
}

Bitmap Window::Capture() {
    return painter_->Capture(BuildFrame(), Screen::PixelSize());
}

const DrawList& Window::BuildFrame() {
    DrawList& list = frame_.Build();
    // Added last, so that the panels lie over the scene.
    if (const auto* const gui = FindService<DeveloperGui>()) gui->AddTo(list);
    return list;
}

void Window::PrepareNewImages() {
    std::vector<const Image*> images;
    for (const auto& image : Service<NewImages>().Take()) images.push_back(image.lock().get());
    painter_->Prepare(images);
}

void SaveScreenshot(const std::filesystem::path& file) {
    // A bare file name has no parent path; made absolute, it has the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    ReplaceFile(file, Service<Window>().Capture().ToPng());
}

}  // namespace Engine
