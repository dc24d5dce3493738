/*
 * Switches a planet's parts between locked, active and complete, either at once through Init or
 * step by step through the two animations. Both animations begin with ShowState, which resets the
 * scale of the button and the panels, so they start from a settled picture whatever ran before.
 * Init stores the icon and the size first, because ShowLocked reads them when it picks the sprite.
 */
#include "lobby/map/PlanetView.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "engine/content/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "util/log/AppLogger.h"

namespace View {

using namespace Engine;

namespace {

constexpr char kBubbleSprite[] = "Bubble";
constexpr float kScaleTolerance = 0.01f;
constexpr float kSwapSeconds = 0.5f;
constexpr float kPauseSeconds = 0.2f;

// Resets the scale as well, since ShrinkAway leaves a part at scale 0 and it would stay invisible
// when switched on again.
void Show(SceneObject& part, bool shown) {
    part.SetLocalScale(Vec3(1));
    part.SetActive(shown);
}

Routine ShrinkAway(Ref<SceneObject> part) {
    Show(*part, true);
    co_await Tween::Scale(part, 0, kSwapSeconds).SetEase(Ease::InBack);
    part->SetActive(false);
}

Routine GrowIn(Ref<SceneObject> part) {
    // The scale drops to 0 before the part is switched on, or it could appear at full size first.
    part->SetLocalScale(Vec3(0));
    part->SetActive(true);
    co_await Tween::Scale(part, 1, kSwapSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void PlanetView::Init(const std::string& icon, State state, int height, int width) {
    icon_ = icon;
    height_ = height;
    width_ = width;

    Preview->Sprite = Resources::Find<Sprite>(icon);
    if (!Preview->Sprite) Core::AppLogger::LogError("The planet {} has no picture '{}'", Object().Name(), icon);
    const auto crest = Crests.find(icon);
    Crest->Sprite = crest != Crests.end() ? crest->second : nullptr;
    for (const Ref<Text>& label : NameLabels) label->SetText(boost::to_upper_copy(Object().Name()));

    ShowState(state);
    Object().SetActive(true);
}

void PlanetView::SetPosition(float x, float y, float z) {
    // With the parent at x 100, a map x of 230 becomes a local x of 130; z is passed on unchanged.
    Object().SetLocalPosition(Vec3(x - ParentPosition.x, y - ParentPosition.y, z));
}

void PlanetView::SetSprite(const std::string& name, int height, int width) {
    if (Planet->Sprite.Name() != name) Planet->SetSprite(Resources::Find<Sprite>(name));

    // Percentages become factors: height 80 and width 120 give 0.8 for x and 1.2 for y.
    const Vec2 scale = Vec2(height, width) / 100.f;
    const Vec2 change = glm::abs(Vec2(Planet->Object().LocalScale()) - scale);
    if (change.x > kScaleTolerance || change.y > kScaleTolerance) Planet->Object().SetLocalScale(Vec3(scale, 0));
}

void PlanetView::SetRouteRising(bool rising) {
    RouteTravelled->FlipY = RouteAhead->FlipY = !rising;
}

Event<>& PlanetView::OnClick() {
    return Button->OnClick;
}

Routine PlanetView::AnimateDone() {
    ShowState(State::Active);
    co_await ShrinkAway(&Button->Object());
    // Not awaited, so the body's 0.7 seconds run beside the 0.2 of the pause and the 0.5 of the
    // panel, and all end together.
    Tween::Scale(Body, RestingScale, kPauseSeconds + kSwapSeconds).SetEase(Ease::InOutSine);
    co_await Seconds(kPauseSeconds);
    co_await GrowIn(DonePanel);
}

void PlanetView::AwaitShip() {
    ShowState(State::Locked);
}

Routine PlanetView::AnimateEnable() {
    AwaitShip();
    co_await ShrinkAway(LockPanel);

    // ShowState(Active) would show the button and the body at full size at once and leave the
    // tweens below nothing to grow.
    ShowLocked(false);
    UnlockEffect->SetActive(false);
    UnlockEffect->SetActive(true);
    Tween::Scale(Body, 1, kPauseSeconds + kSwapSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kPauseSeconds);
    co_await GrowIn(&Button->Object());
}

void PlanetView::ShowState(State state) {
    ShowLocked(state == State::Locked);
    Show(*LockPanel, state == State::Locked);
    Show(Button->Object(), state == State::Active);
    Show(*DonePanel, state == State::Complete);
    Body->SetLocalScale(Vec3(state == State::Active ? 1 : RestingScale));
}

void PlanetView::ShowLocked(bool locked) {
    SetSprite(locked ? kBubbleSprite : icon_, height_, width_);
    Preview->SetEnabled(locked);
    RouteAhead->SetEnabled(locked);
    RouteTravelled->SetEnabled(!locked);
}

}  // namespace View
