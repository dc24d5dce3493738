/*
 * Builds tweens and steers them through handles. A factory wraps an object or a field in a
 * `Motion`, and the constructor puts that into a `TweenRun` that is handed to the `Tweens`
 * service. The handle keeps only a weak pointer, so a call on a run that has ended and been
 * dropped does nothing. When the run first plays it calls `Begin`, which reads the start value,
 * and after that `Show` with a `Moment` that says how far along the value is. Option setters
 * change the run in place and return the handle, so that they can be chained.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Service.h"
#include "engine/motion/EffectRandom.h"
#include "engine/motion/TweenRun.h"

namespace Engine {
namespace {

using Detail::Moment;
using Detail::Motion;
using Detail::TweenRun;

/// One of an object's vectors.
struct Property {
    Vec3 (*Get)(const SceneObject&);
    void (SceneObject::*Set)(Vec3);
};
constexpr Property kPosition{[](const SceneObject& object) { return object.Position(); }, &SceneObject::SetPosition};
constexpr Property kLocalPosition{[](const SceneObject& object) { return object.LocalPosition(); },
                                  &SceneObject::SetLocalPosition};
constexpr Property kScale{[](const SceneObject& object) { return object.LocalScale(); }, &SceneObject::SetLocalScale};
constexpr Property kRotation{[](const SceneObject& object) { return object.LocalRotation(); },
                             &SceneObject::SetLocalRotation};

constexpr glm::bvec3 kAllAxes{true};
constexpr glm::bvec3 kOnlyX{true, false, false};
constexpr glm::bvec3 kOnlyY{false, true, false};

/// Two ends and the way between them, which arrives exactly. `T` is a float or a vector of floats.
template <class T>
struct Span {
    // As the caller gave it: an end value, or a distance if the tween is relative. It stays
    // unchanged, so that a restart can work out `To` again from a new start.
    T Goal;
    T From{};
    T To{};

    void Begin(T from, bool relative) {
        From = from;
        To = relative ? from + Goal : Goal;
    }

    // Goes past either end if the ease does, since progress is not clamped. Each loop behind adds
    // the whole way once more: from 2 to 7, half way with 2 loops behind gives 2 + 5 * 2.5 = 14.5.
    T At(const Moment& moment) const {
        const float progress = moment.Progress + static_cast<float>(moment.LoopsBehind);
        // In floats `From + (To - From)` may miss `To` by a rounding error, so the end is taken as
        // it is.
        const T value = progress == 1 ? To : From + (To - From) * progress;
        return moment.Snapping ? glm::round(value) : value;
    }
};

template <class T, class Getter, class Setter>
class ValueMotion final : public Motion {
public:
    ValueMotion(Getter get, Setter set, T goal) : get_(std::move(get)), set_(std::move(set)), span_{goal} {}

    void Begin(bool relative) override { span_.Begin(get_(), relative); }
    void Show(const Moment& moment) override { set_(span_.At(moment)); }

private:
    Getter get_;
    Setter set_;
    Span<T> span_;
};

template <class T, class Getter, class Setter>
std::unique_ptr<Motion> MoveValue(Getter get, Setter set, T goal) {
    return std::make_unique<ValueMotion<T, Getter, Setter>>(std::move(get), std::move(set), goal);
}

/// Amounts of money are beyond a float's precision, and at the end beyond a double's.
class AmountMotion final : public Motion {
public:
    AmountMotion(int64_t& field, int64_t goal) : field_(field), goal_(goal) {}

    void Begin(bool relative) override {
        from_ = field_;
        // A distance in both cases: from 100 to 250 it is 150, and half way `Show` writes 100 + 75
        // = 175.
        way_ = relative ? goal_ : goal_ - from_;
    }

    void Show(const Moment& moment) override {
        const int64_t covered = moment.Progress == 1 ? way_ : std::llround(static_cast<double>(way_) * moment.Progress);
        field_ = from_ + way_ * moment.LoopsBehind + covered;
    }

private:
    int64_t& field_;
    int64_t goal_;
    int64_t from_ = 0;
    int64_t way_ = 0;
};

class ObjectMotion final : public Motion {
public:
    ObjectMotion(Ref<SceneObject> object, Property property, Vec3 goal, glm::bvec3 axes)
        : object_(std::move(object)), property_(property), span_{goal}, axes_(axes) {}

    void Begin(bool relative) override {
        span_.Begin(property_.Get(*object_), relative);
        // The goal is a distance here, so the axes given to the constructor give way to those with
        // something to add: {3, 0, 0} moves x alone.
        if (relative) axes_ = glm::notEqual(span_.Goal, Vec3(0));
    }

    // The other axes are written back as they are at this moment, not as they were at the start,
    // so that another tween can move x while this one moves y.
    void Show(const Moment& moment) override {
        (*object_.*property_.Set)(glm::mix(property_.Get(*object_), span_.At(moment), axes_));
    }

private:
    Ref<SceneObject> object_;
    Property property_;
    Span<Vec3> span_;
    glm::bvec3 axes_;
};

std::unique_ptr<Motion> MoveObject(const Ref<SceneObject>& object, Property property, Vec3 goal,
                                   glm::bvec3 axes = kAllAxes) {
    return std::make_unique<ObjectMotion>(object, property, goal, axes);
}

class PathMotion final : public Motion {
public:
    // Copies the waypoints, since a span does not own them and the path is built only in `Begin`.
    PathMotion(Ref<SceneObject> object, std::span<const Vec3> waypoints, PathOptions options)
        : object_(std::move(object)), waypoints_(waypoints.begin(), waypoints.end()), options_(options) {}

    void Begin(bool relative) override {
        const Vec3 start = object_->Position();
        std::vector points{start};
        // Relative waypoints count from the start and not from each other: from x = 10, 1 and 2
        // lead to 11 and 12.
        for (const Vec3 waypoint : waypoints_) points.push_back(relative ? start + waypoint : waypoint);
        path_.emplace(points, options_.Type, options_.Resolution);
    }

    // Does not use `LoopsBehind`, so an incremental path begins each loop at the same start.
    void Show(const Moment& moment) override {
        const Vec3 here = path_->At(moment.Progress);
        object_->SetPosition(moment.Snapping ? glm::round(here) : here);
        if (options_.Mode == PathMode::LookAhead) Face(path_->At(moment.Progress + options_.LookAhead) - here);
    }

private:
    void Face(Vec2 direction) {
        constexpr float kTooShortToAimAlong = 0.01f;
        if (glm::length(direction) < kTooShortToAimAlong) return;
        // What the parents add to the angle about z. With 50 in the world and 20 local it is 30,
        // so to face straight up, at 90, the local angle becomes 60.
        const float parentAngle = object_->WorldRotation().z - object_->LocalAngle();
        object_->SetLocalAngle(glm::degrees(std::atan2(direction.y, direction.x)) - parentAngle);
    }

    Ref<SceneObject> object_;
    std::vector<Vec3> waypoints_;
    PathOptions options_;
    std::optional<Path> path_;
};

class ShakeMotion final : public Motion {
public:
    // The swings are drawn once, here, so a loop or a restart repeats the same shake.
    ShakeMotion(Ref<SceneObject> object, Property property, const Shake& shake, float seconds)
        : object_(std::move(object)), property_(property) {
        EffectRandom& random = Service<EffectRandom>();
        // At least two, so that one offset lies between the zeros at both ends. 10 swings a second
        // over 0.5 s make 5: the list is zero, 4 offsets and zero, and with fading the offsets
        // reach 1, 0.8, 0.6 and 0.4 of the strength.
        const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.Vibrato) * seconds));
        float angle = random.Range(0, 360);
        offsets_.emplace_back(0);
        for (int swing = 0; swing < swings - 1; ++swing) {
            const float reach = shake.FadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
            const Vec3 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), random.Range(-1, 1));
            offsets_.push_back(direction * shake.Strength * reach);
            // Half a turn with a random miss to either side, so that the object swings to and fro
            // rather than round.
            angle += 180 + random.Range(-shake.Randomness, shake.Randomness);
        }
        offsets_.emplace_back(0);
    }

    void Begin(bool /*relative*/) override { rest_ = property_.Get(*object_); }

    void Show(const Moment& moment) override {
        // Clamped because an ease may overshoot and `place` becomes an index. With 6 offsets,
        // progress 0.5 gives place 2.5, which is half the time from offset 2 to offset 3.
        const float place = std::clamp(moment.Progress, 0.f, 1.f) * static_cast<float>(offsets_.size() - 1);
        // At progress 1 `place` is the last index, but a pair is needed, so the last one is used
        // with a share of 1.
        const size_t swing = std::min(static_cast<size_t>(place), offsets_.size() - 2);
        const float share = Eased(Ease::InOutSine, place - static_cast<float>(swing));
        const Vec3 value = rest_ + glm::mix(offsets_[swing], offsets_[swing + 1], share);
        (*object_.*property_.Set)(moment.Snapping ? glm::round(value) : value);
    }

private:
    Ref<SceneObject> object_;
    Property property_;
    std::vector<Vec3> offsets_;
    Vec3 rest_{0};
};

glm::vec4 Channels(Color color) {
    return {color.R, color.G, color.B, color.A};
}

}  // namespace

Tween::Tween(const Ref<Tracked>& target, std::unique_ptr<Motion> motion, float seconds, Ease ease) {
    // Without a target the handle stays empty and the motion is discarded. The factories can pass
    // a null object this far because the constructors of the motions do not follow it.
    if (!target) return;
    auto run = std::make_shared<TweenRun>(target, std::move(motion));
    run->Duration = std::max(seconds, 0.f);
    run->Ease = ease;
    run_ = run;
    Service<Tweens>().Add(std::move(run));
}

Tween Tween::Move(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return {object, MoveObject(object, kPosition, to), seconds};
}

Tween Tween::LocalMove(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return {object, MoveObject(object, kLocalPosition, to), seconds};
}

Tween Tween::LocalMoveX(const Ref<SceneObject>& object, float to, float seconds) {
    return {object, MoveObject(object, kLocalPosition, {to, 0, 0}, kOnlyX), seconds};
}

Tween Tween::LocalMoveY(const Ref<SceneObject>& object, float to, float seconds) {
    return {object, MoveObject(object, kLocalPosition, {0, to, 0}, kOnlyY), seconds};
}

Tween Tween::Scale(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return {object, MoveObject(object, kScale, to), seconds};
}

Tween Tween::Scale(const Ref<SceneObject>& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Tween::Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds) {
    return {object, MoveObject(object, kRotation, degrees), seconds};
}

Tween Tween::FollowPath(const Ref<SceneObject>& object, std::span<const Vec3> waypoints, float seconds,
                        PathOptions options) {
    return {object, std::make_unique<PathMotion>(object, waypoints, options), seconds};
}

Tween Tween::ShakePosition(const Ref<SceneObject>& object, Shake shake, float seconds) {
    // Linear, so that the swings follow each other evenly; each is eased on its own in `Show`.
    return {object, std::make_unique<ShakeMotion>(object, kLocalPosition, shake, seconds), seconds, Ease::Linear};
}

Tween Tween::ShakeScale(const Ref<SceneObject>& object, Shake shake, float seconds) {
    return {object, std::make_unique<ShakeMotion>(object, kScale, shake, seconds), seconds, Ease::Linear};
}

Tween Tween::Value(const Ref<Tracked>& owner, float& field, float to, float seconds) {
    return {owner, MoveValue([&field] { return field; }, [&field](float value) { field = value; }, to), seconds};
}

Tween Tween::Value(const Ref<Tracked>& owner, int64_t& field, int64_t to, float seconds) {
    return {owner, std::make_unique<AmountMotion>(field, to), seconds};
}

Tween Tween::Value(const Ref<Tracked>& owner, Color& field, Color to, float seconds) {
    const auto get = [&field] { return Channels(field); };
    const auto set = [&field](glm::vec4 value) { field = {value.r, value.g, value.b, value.a}; };
    return {owner, MoveValue(get, set, Channels(to)), seconds};
}

Tween Tween::Value(const Ref<Tracked>& owner, Callback<float()> get, Callback<void(float)> set, float to,
                   float seconds) {
    return {owner, MoveValue(std::move(get), std::move(set), to), seconds};
}

Tween Tween::Value(const Ref<Tracked>& owner, Callback<Vec2()> get, Callback<void(Vec2)> set, Vec2 to, float seconds) {
    return {owner, MoveValue(std::move(get), std::move(set), to), seconds};
}

Tween Tween::Timer(float seconds) {
    // The service serves as the target, since a null one would leave the tween empty.
    return {&Service<Tweens>(), std::make_unique<Motion>(), seconds};
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto run = run_.lock()) change(*run);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](TweenRun& run) { run.Ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](TweenRun& run) { run.Delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](TweenRun& run) {
        // A negative count means forever and zero means once: -3 becomes `kForever`, 0 becomes 1
        // and 4 stays 4.
        run.Loops = count < 0 ? kForever : std::max(count, 1);
        run.LoopType = type;
    });
}

Tween Tween::SetRelative(bool relative) const {
    return With([=](TweenRun& run) { run.Relative = relative; });
}

Tween Tween::SetSnapping(bool snapping) const {
    return With([=](TweenRun& run) { run.Snapping = snapping; });
}

Tween Tween::OnStart(Callback<void()> callback) const {
    // A reference is enough, because `With` calls the lambda at most once and before it returns.
    return With([&](TweenRun& run) { run.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<void()> callback) const {
    return With([&](TweenRun& run) { run.OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<void()> callback) const {
    return With([&](TweenRun& run) { run.OnComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto run = run_.lock();
    return run && run->IsActive();
}

Tween Tween::Pause() const {
    return With([](TweenRun& run) { run.Paused = true; });
}

Tween Tween::Play() const {
    return With([](TweenRun& run) { run.Paused = false; });
}

Tween Tween::SetSpeed(float speed) const {
    // Scales the time of each frame, so what is left of a delay passes faster or slower as well.
    return With([speed](TweenRun& run) { run.Speed = speed; });
}

void Tween::Restart() const {
    if (const auto run = run_.lock()) run->Restart();
}

void Tween::Complete(Callbacks callbacks) const {
    if (const auto run = run_.lock()) run->Complete(callbacks);
}

void Tween::Kill() const {
    // Only marks the run, so a callback may kill its own tween while the run is still at work.
    if (const auto run = run_.lock()) run->Kill();
}

void Tween::KillAll(const Tracked& target) {
    Service<Tweens>().KillAll(target);
}

Wait Tween::operator co_await() const {
    // Waits with a copy of the handle, so that a temporary one can be awaited. A tween whose
    // target has gone is inactive too, which ends the wait as well.
    return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace Engine
