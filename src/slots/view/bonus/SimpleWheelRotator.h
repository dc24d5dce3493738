#pragma once

#include "engine/objects/Component.h"
#include "engine/reflect/CallList.h"

namespace SlotsEngine {

/// Where in its sector the marker comes to rest.
BOOST_DEFINE_ENUM_CLASS(WinMarkStopPosition, Start, Center, End)
/// To the left, the angle grows.
BOOST_DEFINE_ENUM_CLASS(WheelRotatedirection, Left, Right)

enum class WheelState { StartRotate, Rotate, StopRotate, Stoped, ComeBack, Idle };

/// Spins a wheel up, holds its speed, and slows it down so that it rests on the sector that the caller names.
/// Angles are degrees, and speeds degrees a second.
class SimpleWheelRotator : public Engine::Component {
public:
    /// Also in the middle of another spin.
    virtual void RotateWheelTo(int winItemNumber);
    /// After a spin, eases the wheel to this far from where it came to rest.
    virtual void ComeBackWheelTo(float offset);
    void TestRotateWheelTo() { RotateWheelTo(2); }

    float CurrentWheelSpeed() const { return currentSpeed_; }
    bool IsRotating() const { return wheelRotated_ && !wheelStoped_ && currentWheelState_ != WheelState::Stoped; }
    float SectorWidth() const;
    /// The same direction, from 0 up to 360.
    static float ConvertTo360(float angle);

    // Listeners, called after the scene's call lists of the same moments

    void OnStop(Callback<void()> listener) { stopped_.Add(std::move(listener)); }
    void UnsubscribeOnStop(const Callback<void()>& listener) { stopped_.Remove(listener); }
    void OnStart(Callback<void()> listener) { started_.Add(std::move(listener)); }
    void UnsubscribeOnStart(const Callback<void()>& listener) { started_.Remove(listener); }
    void OnStopping(Callback<void()> listener) { stopping_.Add(std::move(listener)); }
    void UnsubscribeOnStopping(const Callback<void()>& listener) { stopping_.Remove(listener); }
    void OnComeBackEnd(Callback<void()> listener) { cameBack_.Add(std::move(listener)); }
    void UnsubscribeOnComeBackEnd(const Callback<void()>& listener) { cameBack_.Remove(listener); }
    /// Those of the start and of the stop only.
    virtual void UnsubscribeAll();

    /// Once for each spin, last of all, when the wheel rests on its sector.
    Event<> RotationStoped;

    /// This object unless set.
    Ref<SceneObject> Wheel;
    int NumberOfSectors = 4;
    WinMarkStopPosition WinMarkStopPos = WinMarkStopPosition::Start;
    WheelRotatedirection WheelRotateDirection = WheelRotatedirection::Left;
    float WheelOfset = 0;        // the angle of sector 0
    float RotateTime = 1;        // seconds at full speed
    float MaxSpeed = 1;          // turns a second
    float AccelerationTime = 1;  // seconds
    int StopExtraRotaions = 3;   // whole turns in the slow-down
    float MinSpeed = 0.02f;      // of the slow-down, as a share of full speed

    Engine::CallList OnWheelStoped;
    Engine::CallList OnWheelStart;
    Engine::CallList OnWheelStopping;
    Engine::CallList OnWheelComeBacked;

protected:
    /// Whatever the scene says: a slow-down is measured by its way, so at a speed near 0 it would never end.
    static constexpr float kLeastSpeed = 5;

    void OnStart() override;
    void OnUpdate() override;

    virtual void SetUpWheel();

    // One frame of each state
    virtual void StartRotate();
    virtual void Rotate();
    virtual void StopRotate();
    virtual void RotateStoped();

    virtual float CalculateStopPosition() const { return SectorAngle(winSector_); }
    /// How far the wheel turns from `currentAngle` while it slows down to `stopPositioSector_`.
    virtual float CalculateWay(float currentAngle) const;

    /// Covers a frame of the slow-down. The speed falls with the way that is left, down to `leastSpeed`.
    void SlowDown(float leastSpeed);
    /// Leaves the last degrees to `RotateStoped`.
    void BeginSettling();

    float currentSpeed_ = 0;
    float currentWay_ = 0;  // what is left of the slow-down
    int stopPositioSector_ = 0;

private:
    void ComeBack();
    float SectorAngle(int sector) const;
    /// From the wheel's angle to `angle`, the short way round.
    float WayTo(float angle) const;
    void Turn(float degrees);

    WheelState currentWheelState_ = WheelState::Idle;
    float currentRotateTime_ = 0;
    float maxSpeedDegree_ = 0;
    float addPosition_ = 0;  // of the marker in its sector
    float allWay_ = 0;
    float stopPosition_ = 0;
    float comeBackPos_ = 0;
    int winSector_ = 0;
    bool wheelRotated_ = false;
    bool wheelStoped_ = true;  // the slow-down is over, and the rest not yet reported

    Event<> started_;
    Event<> stopping_;
    Event<> stopped_;
    Event<> cameBack_;

    BOOST_DESCRIBE_CLASS(SimpleWheelRotator, (Engine::Component),
                         (Wheel, NumberOfSectors, WinMarkStopPos, WheelRotateDirection, WheelOfset, RotateTime,
                          MaxSpeed, AccelerationTime, StopExtraRotaions, MinSpeed, OnWheelStoped, OnWheelStart,
                          OnWheelStopping, OnWheelComeBacked, RotateWheelTo, ComeBackWheelTo, TestRotateWheelTo),
                         (), ())
};

}  // namespace SlotsEngine
