/*
 * Stores the intensity and writes it to the sprite's alpha; without a sprite it is only
 * remembered.
 */
#include "lobby/effects/ShaderOverlayConfigComponent.h"

#include "engine/draw/SpriteRenderer.h"

namespace View {

void ShaderOverlayConfigComponent::SetIntensity(float intensity) {
    intensity_ = intensity;
    if (const auto sprite = Object().Find<Engine::SpriteRenderer>()) sprite->Color.A = intensity;
}

}  // namespace View
