/*
 * Simulates short-lived sprites in the object's own space and draws each as a quad. Play resets
 * the emission state, and each late update then moves and ages the living particles before adding
 * new ones, until emission has stopped and none are left. Draw and LocalBounds change nothing and
 * take their quads from the same CornersOf, so the bounds match what is drawn. Where each value is
 * drawn from a range, the service EffectRandom supplies it.
 */
#include "engine/motion/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/motion/EffectRandom.h"

namespace Engine {
namespace {

constexpr size_t kMostParticles = 2000;
constexpr float kPrewarmStepSeconds = 0.05f;
constexpr float kEdgeOnWidth = 0.12f;  // of the full width, so that a tumbling coin never vanishes

Vec2 Along(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Mix(float from, float to, float t) {
    return std::lerp(from, to, t);
}

// Reads an evenly spaced list at `share`: with 3 values, 0.75 gives place 1.5, halfway between the
// second and the third. The upper index is clamped, so a list of one value is constant.
template <class T>
T OverLife(const std::vector<T>& values, float share, T otherwise) {
    if (values.empty()) return otherwise;
    const float place = share * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Mix(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void Particles::Play() {
    // The delay is counted up from below zero, so prewarming uses it up first.
    time_ = -Delay;
    owed_ = 0;
    isEmitting_ = isBurstDue_ = isEndDue_ = true;
    // With particles still alive the old matrix stays, so that the next update can still make up
    // for the object's movement since then.
    if (particles_.empty()) lastToWorld_ = Object().LocalToWorld();
    if (!Prewarm) return;

    const auto steps = static_cast<int>(Life.y / kPrewarmStepSeconds);
    for (int step = 0; step < steps; ++step) Advance(kPrewarmStepSeconds);
}

Rect Particles::LocalBounds() const {
    // Starting from the birth area gives an effect without particles bounds too.
    Rect bounds{-Area / 2.f, Area / 2.f};
    for (const Particle& particle : particles_) {
        for (const Vec2 corner : CornersOf(particle)) bounds = bounds.Union({corner, corner});
    }
    return bounds;
}

void Particles::Draw(Canvas& canvas) const {
    for (const Particle& particle : particles_) {
        const float share = particle.Age / particle.Life;
        Engine::Color color = Color * particle.Color * OverLife(ColorOverLife, share, {});
        color.A *= OverLife(AlphaOverLife, share, 1.f);
        canvas.DrawSprite(*Sprites.at(particle.SpriteIndex), CornersOf(particle), color, Blend);
    }
}

void Particles::OnEnable() {
    if (AutoPlay) Play();
}

void Particles::OnLateUpdate() {
    if (!isEndDue_) return;

    // Keeps the previous update's matrix for the correction below and stores the present one for
    // the next update.
    const glm::mat4 lastToWorld = std::exchange(lastToWorld_, Object().LocalToWorld());
    if (LeavesTrail && lastToWorld != lastToWorld_) {
        const auto leftBehind = [&](Vec2 point) -> Vec2 {
            return Object().ToLocal(lastToWorld * glm::vec4(point, 0, 1));
        };
        for (Particle& particle : particles_) {
            // Velocity is carried over as the difference of two points, which cancels the
            // translation and leaves turn and scale. This must be worked out before Position is
            // overwritten.
            const Vec2 ahead = leftBehind(particle.Position + particle.Velocity);
            particle.Position = leftBehind(particle.Position);
            particle.Velocity = ahead - particle.Position;
        }
    }
    Advance(Clock::DeltaTime());
    if (!HasEnded()) return;

    // Cleared before the event is raised, so that OnEnded comes once for each Play and a handler
    // that calls Play again is not undone.
    isEndDue_ = false;
    if (DestroyWhenEnded) Object().Destroy();
    OnEnded.Raise();
}

void Particles::OnDisable() {
    particles_.clear();
    // With isEndDue_ cleared, an effect cut short by disabling does not raise OnEnded.
    isEmitting_ = isEndDue_ = false;
}

void Particles::Advance(float seconds) {
    // Flying comes first, so that particles born in this step are neither moved nor aged until the
    // next.
    Fly(seconds);
    if (isEmitting_) Emit(seconds);
}

void Particles::Fly(float seconds) {
    // Exponential decay makes the share of speed lost to drag the same however the time is cut
    // into steps.
    const float speedKept = std::exp(-Drag * seconds);
    for (Particle& particle : particles_) {
        particle.Velocity = particle.Velocity * speedKept + Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Turn += particle.Tumble * seconds;
        particle.Age += seconds;
    }
    // Removing these after ageing keeps Age / Life below 1 for whatever is drawn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void Particles::Emit(float seconds) {
    time_ += seconds;
    if (time_ <= 0) return;
    if (std::exchange(isBurstDue_, false)) Spawn(Burst);

    // The fraction carries over: a rate of 10 over 0.25 seconds owes 2.5, so 2 are born and 0.5
    // waits; the next such step owes 3.
    owed_ += Rate * seconds;
    Spawn(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    // A burst without rate or loop has nothing more to emit, so it ends at once instead of waiting
    // for Duration.
    const bool isLoopOver = time_ >= Duration || (Rate <= 0 && !Loop);
    if (!isLoopOver) return;
    time_ = 0;
    isEmitting_ = isBurstDue_ = Loop;
}

void Particles::Spawn(int count) {
    if (Sprites.empty()) return;
    EffectRandom& random = Service<EffectRandom>();
    const auto within = [&](Range range) { return random.Range(range.x, range.y); };
    const auto across = [&](float width) { return random.Range(-width / 2, width / 2); };

    // Particles beyond the limit are dropped, not postponed.
    for (int i = 0; i < count && particles_.size() < kMostParticles; ++i) {
        const Vec2 direction = Along(Direction + across(Spread));
        const Vec2 origin{across(Area.x), across(Area.y)};
        // The start is pushed out along the direction of flight, so a Radius forms a ring or fan.
        // Life is raised to at least the current frame's time, which keeps a Life of 0 from dying
        // unseen.
        particles_.push_back({.Position = origin + direction * within(Radius),
                              .Velocity = direction * within(Speed),
                              .Age = 0,
                              .Life = std::max(within(Life), Clock::DeltaTime()),
                              .Size = within(Size),
                              .Angle = within(Angle),
                              .Spin = within(Spin),
                              .Turn = Tumble == Range(0) ? 0 : across(360),
                              .Tumble = within(Tumble),
                              .SpriteIndex = random.Index(Sprites.size()),
                              .Color = Colors.empty() ? Engine::Color() : Colors[random.Index(Colors.size())]});
    }
}

Canvas::Corners Particles::CornersOf(const Particle& particle) const {
    const Vec2 shape = Sprites.at(particle.SpriteIndex)->Size;
    const float halfWidth = particle.Size * OverLife(SizeOverLife, particle.Age / particle.Life, 1.f) / 2;
    const float heading = FacesMotion ? glm::degrees(std::atan2(particle.Velocity.y, particle.Velocity.x)) : 0;
    const Vec2 axis = Along(particle.Angle + heading) * halfWidth;

    // Turning about the upright axis narrows the width alone. With a half width of 16, a Turn of
    // 90 leaves 16 * 0.12 = 1.92.
    const Vec2 right = axis * std::max(std::abs(std::cos(glm::radians(particle.Turn))), kEdgeOnWidth);
    // A quarter turn from the axis, scaled to the sprite's proportions: a 64 by 32 sprite with a
    // half width of 16 gets a half height of 8.
    const Vec2 up = Vec2(-axis.y, axis.x) * shape.y / shape.x;
    const Vec2 centre = particle.Position;
    return {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
}

}  // namespace Engine
