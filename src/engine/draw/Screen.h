#pragma once

#include "engine/base/Math.h"

/// The view, in design pixels from its lower left. It always holds the whole design area, centred; a window of another
/// shape shows more on two sides.
namespace Engine::Screen {

inline constexpr Vec2 kDesignSize{1920, 1080};

Vec2 Size();

/// The part of the view that nothing covers: on a desktop, all of it.
Rect SafeArea();

/// The size in the display's own pixels. The window sets it; so may a test.
glm::ivec2 PixelSize();
void SetPixelSize(glm::ivec2 pixels);

float PixelsPerUnit();

/// How long the display stays on without input: a number of seconds, or one of these.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepSetting = -2;

int SleepTimeout();
void SetSleepTimeout(int timeout);

}  // namespace Engine::Screen
