#include "util/geometry/ScreenHelper.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/draw/Screen.h"

namespace Core::ScreenHelper {
namespace {

using Engine::Vec2;

struct Design {
    Vec2 Size = Engine::Screen::kDesignSize;
};

Vec2 ScreenToDesignRatio() {
    return Engine::Screen::Size() / Engine::Service<Design>().Size;
}

}  // namespace

void SetResolution(int width, int height) {
    Engine::Service<Design>().Size = Vec2(width, height);
}

float Scale() {
    const Vec2 ratio = ScreenToDesignRatio();
    return std::min(ratio.x, ratio.y);
}

Vec2 RelativeScale() {
    return ScreenToDesignRatio() / Scale();
}

Vec2 RelativeSize() {
    return Engine::Screen::Size() / Scale();
}

}  // namespace Core::ScreenHelper
