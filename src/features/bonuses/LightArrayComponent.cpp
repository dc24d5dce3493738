/*
 * Runs a chain of bulbs along each of two rows. SetActive marks the bulb at one end, and OnUpdate
 * then steps both rows every frame until both have reached the other end, when it raises
 * AnimationFinished. StepRow passes the turn from bulb to bulb, and AnimateLight moves a bulb's
 * intensity the way its State says. The rows share one pace, speed_, and one direction,
 * isLightingUp_. OnCreate has to fill the rows before SetActive can mark a bulb in them.
 */
#include "features/bonuses/LightArrayComponent.h"

#include "core/GameCore.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Clock.h"
#include "lobby/effects/ShaderOverlayConfigComponent.h"
#include "util/log/AppLogger.h"

namespace Features {
namespace {

constexpr float kDefaultMultiply = 1.8f;

std::vector<Ref<View::ShaderOverlayConfigComponent>> BulbsOf(const Ref<SceneObject>& container) {
    if (!container) return {};
    return container->FindAllInChildren<View::ShaderOverlayConfigComponent>();
}

}  // namespace

void LightArrayComponent::OnCreate() {
    // With 0 a bulb would count as Lighted while still dark, since AnimateLight compares its
    // intensity with Multiply.
    if (Multiply <= 0) {
        Core::AppLogger::LogError("LightArrayComponent: Multiply must be above 0, not {}", Multiply);
        Multiply = kDefaultMultiply;
    }
    for (auto [container, row] : {std::pair{LeftConteiner, &left_}, std::pair{RightConteiner, &right_}}) {
        row->clear();
        for (const auto& light : BulbsOf(container)) row->push_back({light});
        if (row->empty()) Core::AppLogger::LogError("LightArrayComponent: a row without bulbs");
    }
    // The right row sets the pace for both: with LightTime 2 and 8 bulbs on the right, speed_ is
    // 0.25, and a left row of 4 is done after about 1 second. The left row counts only when the
    // right is empty, and the 1 avoids a division by zero when both are.
    const size_t timed = !right_.empty() ? right_.size() : std::max<size_t>(left_.size(), 1);
    speed_ = LightTime / static_cast<float>(timed);
    for (Row* row : {&left_, &right_}) {
        for (Bulb& bulb : *row) bulb.Light->SetIntensity(0);
    }
}

void LightArrayComponent::SetActive(bool value) {
    for (Row* row : {&left_, &right_}) {
        // front() and back() are undefined on an empty row.
        if (row->empty()) continue;
        (value ? row->front() : row->back()).State = value ? States::LightingUp : States::FadingOut;
    }
    // Compares with the previous direction, so it has to come before isLightingUp_ is overwritten.
    // A second SetActive(true) in a row stays silent.
    if (value && !isLightingUp_ && LightUpSound && Core::GameCore::Active()) Core::Sound().PlaySfx(LightUpSound);
    isAnimating_ = true;
    isLightingUp_ = value;
}

void LightArrayComponent::OnUpdate() {
    if (!isAnimating_) return;
    const float dt = Engine::Clock::DeltaTime();
    // Both rows are stepped before the test. Calling StepRow inside the condition would hold the
    // right row still until the left is done.
    const bool leftDone = StepRow(left_, dt);
    const bool rightDone = StepRow(right_, dt);
    if (!leftDone || !rightDone) return;
    // Cleared before the event, so that a handler may call SetActive and start the next animation
    // without having it cancelled here.
    isAnimating_ = false;
    AnimationFinished.Raise(isLightingUp_);
}

// An empty row is done at once, so that the other row alone decides. A bulb that the walk has just switched on starts
// brightening in the next frame, so that each takes its full time; one that is already full passes the turn on at once.
bool LightArrayComponent::StepRow(Row& row, float dt) const {
    if (row.empty()) return true;
    const auto step = [&](size_t i, bool isJustStarted) { AnimateLight(row[i], isJustStarted ? 0 : dt); };
    bool isJustStarted = false;
    if (isLightingUp_) {
        for (size_t i = 0; i < row.size(); ++i) {
            // The exchange hands the flag to this one bulb and resets it for those after it.
            step(i, std::exchange(isJustStarted, false));
            if (row[i].State == States::Lighted && i + 1 < row.size() && row[i + 1].State != States::LightingUp &&
                row[i + 1].State != States::Lighted) {
                row[i + 1].State = States::LightingUp;
                isJustStarted = true;
            }
        }
        return row.back().State == States::Lighted;
    }
    for (size_t i = row.size(); i-- > 0;) {
        step(i, std::exchange(isJustStarted, false));
        // When lighting is reversed halfway, the bulbs at the end are still dark. The walk passes
        // over these Idle ones within one frame and starts fading at the first that is not, from
        // whatever brightness it has.
        if (row[i].State == States::Idle && i > 0 && row[i - 1].State != States::FadingOut &&
            row[i - 1].State != States::Idle) {
            row[i - 1].State = States::FadingOut;
            isJustStarted = true;
        }
    }
    return row.front().State == States::Idle;
}

void LightArrayComponent::AnimateLight(Bulb& bulb, float dt) const {
    float intensity = bulb.Light->Intensity();
    // A share of the full intensity: with Multiply 1.8, speed_ 0.25 and a frame of 0.05 seconds,
    // the step is 0.36, so a bulb takes about five frames.
    const float step = Multiply * dt / speed_;
    if (bulb.State == States::FadingOut) {
        intensity -= step;
        if (intensity <= 0) {
            intensity = 0;
            bulb.State = States::Idle;
        }
    } else if (bulb.State == States::LightingUp) {
        intensity += step;
        if (intensity >= Multiply) {
            intensity = Multiply;
            bulb.State = States::Lighted;
        }
    }
    bulb.Light->SetIntensity(intensity);
}

}  // namespace Features
