#pragma once

#include "engine/motion/Tween.h"

namespace Platform {

/// The desktop services take a moment, as a phone's do, so that no caller comes to rely on a prompt answer.
inline void AnswerLater(Callback<void()> answer, float seconds = 0.1f) {
    Engine::Tween::Timer(seconds).OnComplete(std::move(answer));
}

}  // namespace Platform
