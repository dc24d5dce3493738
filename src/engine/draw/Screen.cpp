/*
 * Keeps the window's pixel size and the sleep setting in one service, and derives the view's size
 * from the pixels.
 */
#include "engine/draw/Screen.h"

#include "engine/base/Service.h"

namespace Engine::Screen {
namespace {

struct State {
    glm::ivec2 Pixels{kDesignSize};
    int SleepTimeout = kSystemSleepSetting;
};

}  // namespace

Vec2 Size() {
    // 2400 x 1080 pixels give (2400, 864), which the design's size raises to 2400 x 1080.
    const Vec2 pixels = PixelSize();
    // The axis that fits is exactly the design's, whatever the rounding.
    return glm::max(kDesignSize, Vec2(pixels.x * kDesignSize.y / pixels.y, pixels.y * kDesignSize.x / pixels.x));
}

Rect SafeArea() {
    return {Vec2(0), Size()};
}

glm::ivec2 PixelSize() {
    return Service<State>().Pixels;
}

void SetPixelSize(glm::ivec2 pixels) {
    // At least 1 along each axis, since `Size` divides by both.
    Service<State>().Pixels = glm::max(pixels, 1);
}

float PixelsPerUnit() {
    return PixelSize().y / Size().y;
}

int SleepTimeout() {
    return Service<State>().SleepTimeout;
}

void SetSleepTimeout(int timeout) {
    Service<State>().SleepTimeout = timeout;
}

}  // namespace Engine::Screen
