#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace Engine {

/// An effect made of short-lived sprites. Lengths are in design pixels, times in seconds and angles in degrees.
/// Disabling it removes every particle.
class Particles final : public Renderer {
public:
    /// The least and the most, between which each particle draws its own value. Content may give one number.
    using Range = Vec2;

    /// Emits from the beginning; the particles that are alive stay.
    void Play();
    /// Emits no more and lets the particles live out their time.
    void Stop() { isEmitting_ = false; }
    /// Nothing is left to see and nothing more will come.
    bool HasEnded() const { return !isEmitting_ && particles_.empty(); }
    size_t Count() const { return particles_.size(); }

    Rect LocalBounds() const override;
    void Draw(Canvas& canvas) const override;

    Event<> OnEnded;

    // When
    bool AutoPlay = true;  // whenever it is enabled
    float Delay = 0;
    int Burst = 0;       // particles at the start, and again with each loop
    float Rate = 0;      // particles a second, for `Duration`
    float Duration = 1;  // of one loop
    bool Loop = false;
    bool Prewarm = false;  // starts as if it had been playing for a lifetime
    bool DestroyWhenEnded = false;

    // Where
    Vec2 Area{0};              // the box around the object in which particles are born
    Range Radius{0};           // how far along its direction from there a particle starts
    bool LeavesTrail = false;  // particles stay behind when the object moves or turns

    // Flight
    Range Life{1};
    Range Speed{0};
    float Direction = 90;  // upwards
    float Spread = 360;    // the width of the fan around `Direction`
    Vec2 Gravity{0};
    float Drag = 0;  // the speed falls to 1/e in 1/Drag seconds
    Range Angle{0};
    Range Spin{0};
    Range Tumble{0};  // degrees a second about its upright axis, as a coin or a scrap of paper turns
    bool FacesMotion = false;

    // Look. A list "over life" is spread evenly from birth to death.
    std::vector<Asset<Sprite>> Sprites;  // each particle takes one at random
    Engine::Blend Blend = Blend::Normal;
    Range Size{32};                     // its width
    std::vector<Engine::Color> Colors;  // each particle takes one at random
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife;
    std::vector<Engine::Color> ColorOverLife;

private:
    struct Particle {
        Vec2 Position;  // in the object's space
        Vec2 Velocity;
        float Age;
        float Life;
        float Size;
        float Angle;
        float Spin;
        float Turn;  // about its upright axis
        float Tumble;
        size_t SpriteIndex;
        Engine::Color Color;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Fly(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    Canvas::Corners CornersOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    glm::mat4 lastToWorld_{1};
    float time_ = 0;  // into the loop; negative during the delay
    float owed_ = 0;  // the fraction of a particle that the rate has earned
    bool isBurstDue_ = false;
    bool isEmitting_ = false;
    bool isEndDue_ = false;

    BOOST_DESCRIBE_CLASS(Particles, (Renderer),
                         (AutoPlay, Delay, Burst, Rate, Duration, Loop, Prewarm, DestroyWhenEnded, Area, Radius,
                          LeavesTrail, Life, Speed, Direction, Spread, Gravity, Drag, Angle, Spin, Tumble, FacesMotion,
                          Sprites, Blend, Size, Colors, SizeOverLife, AlphaOverLife, ColorOverLife, Play, Stop),
                         (), ())
};

}  // namespace Engine
