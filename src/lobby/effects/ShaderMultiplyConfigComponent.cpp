/*
 * Keeps an intensity and a multiplier, and writes their product to the object's sprite when either
 * changes.
 */
#include "lobby/effects/ShaderMultiplyConfigComponent.h"

#include "engine/draw/SpriteRenderer.h"

namespace View {

void ShaderMultiplyConfigComponent::SetIntensity(float intensity) {
    intensity_ = intensity;
    Apply();
}

void ShaderMultiplyConfigComponent::SetMultiply(float multiply) {
    multiply_ = multiply;
    Apply();
}

void ShaderMultiplyConfigComponent::Apply() const {
    // 2 and 0.5 give 1. Without a sprite, both values are still kept.
    if (const auto sprite = Object().Find<Engine::SpriteRenderer>()) sprite->Intensity = intensity_ * multiply_;
}

}  // namespace View
