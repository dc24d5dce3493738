#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <boost/describe/enum.hpp>

#include "engine/base/Callback.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Path.h"
#include "engine/objects/Routine.h"
#include "engine/objects/SceneObject.h"

namespace Engine {

namespace Detail {
class Motion;
class TweenRun;
}  // namespace Detail

/// How a loop goes on: from the start again, back the way it came, or from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

enum class Callbacks { Run, Skip };

/// Whether an object on a path turns about z so that its x axis points the way it goes.
BOOST_DEFINE_ENUM_CLASS(PathMode, KeepRotation, LookAhead)

struct PathOptions {
    PathType Type = PathType::CatmullRom;
    PathMode Mode = PathMode::KeepRotation;
    int Resolution = 10;
    float LookAhead = 0.01f;  // the share of the path between the object and the point it faces
};

struct Shake {
    Vec3 Strength{5, 5, 0};  // the widest swing along each axis
    int Vibrato = 10;        // swings a second
    float Randomness = 90;   // degrees by which a swing may miss the opposite of the one before
    bool FadeOut = true;
};

/// A handle to a value on its way to another. It runs from the next tween pass, whether or not the handle is kept,
/// reads its start value at its first update after any delay, and dies with its target.
///
///     co_await Tween::Scale(panel, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f);
///
/// Copies share the tween. Every operation is harmless on an empty or ended one, and allowed in its own callbacks.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Objects. The Move forms without "Local" are in the world.

    static Tween Move(const Ref<SceneObject>& object, Vec3 to, float seconds);
    static Tween LocalMove(const Ref<SceneObject>& object, Vec3 to, float seconds);
    static Tween LocalMoveX(const Ref<SceneObject>& object, float to, float seconds);
    static Tween LocalMoveY(const Ref<SceneObject>& object, float to, float seconds);
    static Tween Scale(const Ref<SceneObject>& object, Vec3 to, float seconds);
    static Tween Scale(const Ref<SceneObject>& object, float to, float seconds);
    /// To local angles as they are written: from 0 to 720 is two turns.
    static Tween Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds);
    /// From where it is through `waypoints`, which are in the world.
    static Tween FollowPath(const Ref<SceneObject>& object, std::span<const Vec3> waypoints, float seconds,
                            PathOptions options = {});
    /// A shake ends where it began. Its default ease is linear.
    static Tween ShakePosition(const Ref<SceneObject>& object, Shake shake, float seconds);
    /// The same about the object's own scale, so that a tile throbs where it stands.
    static Tween ShakeScale(const Ref<SceneObject>& object, Shake shake, float seconds);

    // Renderers and sorting groups

    template <class T>
    static Tween Fade(const Ref<T>& target, float alpha, float seconds) {
        return target ? Value(target, target->Color.A, alpha, seconds) : Tween();
    }
    template <class T>
    static Tween Tint(const Ref<T>& target, Color to, float seconds) {
        return target ? Value(target, target->Color, to, seconds) : Tween();
    }

    // Values. A `field` must live as long as its `owner`.

    static Tween Value(const Ref<Tracked>& owner, float& field, float to, float seconds);
    static Tween Value(const Ref<Tracked>& owner, int64_t& field, int64_t to, float seconds);
    static Tween Value(const Ref<Tracked>& owner, Color& field, Color to, float seconds);
    static Tween Value(const Ref<Tracked>& owner, Callback<float()> get, Callback<void(float)> set, float to,
                       float seconds);
    static Tween Value(const Ref<Tracked>& owner, Callback<Vec2()> get, Callback<void(Vec2)> set, Vec2 to,
                       float seconds);
    /// Moves nothing and has no target: only its callbacks matter.
    static Tween Timer(float seconds);

    // Options, to be set before it starts

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value counts from the start value. An axis with nothing to add is left to others.
    Tween SetRelative(bool relative = true) const;
    /// Rounds to whole numbers.
    Tween SetSnapping(bool snapping = true) const;

    // Callbacks, one of each. None runs after a kill or once the target is gone.

    /// When the delay is over.
    Tween OnStart(Callback<void()> callback) const;
    /// After each change of the value, the last one too.
    Tween OnUpdate(Callback<void()> callback) const;
    /// It is no longer active by then.
    Tween OnComplete(Callback<void()> callback) const;

    // Control

    /// Neither completed nor killed; it may be waiting or paused.
    bool IsActive() const;
    Tween Pause() const;
    Tween Play() const;
    /// How fast its time passes from now on; 1 unless set.
    Tween SetSpeed(float speed) const;
    /// Takes its whole time again, from the value as it is now.
    void Restart() const;
    /// Jumps to the end. One that loops forever ends with its current loop.
    void Complete(Callbacks callbacks = Callbacks::Run) const;
    /// Leaves the value where it is.
    void Kill() const;
    /// Kills every tween and sequence whose target or owner is `target`.
    static void KillAll(const Tracked& target);

    /// Waits for as long as it is active.
    Wait operator co_await() const;

private:
    friend class Sequence;

    Tween(const Ref<Tracked>& target, std::unique_ptr<Detail::Motion> motion, float seconds, Ease ease = Ease::OutQuad);

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Detail::TweenRun> run_;
};

}  // namespace Engine
