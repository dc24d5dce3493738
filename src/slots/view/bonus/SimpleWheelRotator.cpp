/*
 * Drives the wheel as a state machine, one step a frame: speed up, hold, slow down along a
 * measured way, then ease onto the exact angle. The way is measured once, when the hold ends, and
 * the speed follows what is left of it. Two sectors steer a spin: `stopPositioSector_` sets the
 * length of the slow-down, and `winSector_` the angle of rest. `ComeBackWheelTo` builds on that
 * angle, so it needs a finished spin before it.
 */
#include "slots/view/bonus/SimpleWheelRotator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"

namespace SlotsEngine {
namespace {

constexpr float kTurn = 360;
constexpr float kFrame = Engine::Clock::DeltaTime();
constexpr float kFirstSpeed = 0.1f;
constexpr float kSettlingWay = 10;     // held back from the slow-down
constexpr float kSettlingRate = 0.7f;  // the share of the way left that a second takes
constexpr float kComeBackRate = 1;
constexpr float kRestTolerance = 2;
constexpr float kComeBackTolerance = 1;

float ShareOfSector(WinMarkStopPosition mark) {
    if (mark == WinMarkStopPosition::Center) return 0.5f;
    return mark == WinMarkStopPosition::End ? 1 : 0;
}

void Announce(const Engine::CallList& calls, const Event<>& listeners) {
    calls.Invoke();
    listeners.Raise();
}

}  // namespace

void SimpleWheelRotator::RotateWheelTo(int winItemNumber) {
    wheelRotated_ = true;
    Announce(OnWheelStart, started_);
    wheelStoped_ = false;
    currentWheelState_ = WheelState::StartRotate;
    // `currentSpeed_` is left alone, so a spin started in the middle of another speeds up from the
    // speed it has.
    stopPositioSector_ = winSector_ = winItemNumber;
}

void SimpleWheelRotator::ComeBackWheelTo(float offset) {
    currentWheelState_ = WheelState::ComeBack;
    comeBackPos_ = stopPosition_ + offset;
    currentSpeed_ = 0;
}

float SimpleWheelRotator::ConvertTo360(float angle) {
    // The inner remainder keeps the sign of the angle, hence the added turn: -90 becomes 270, and
    // 450 becomes 90.
    return std::fmod(std::fmod(angle, kTurn) + kTurn, kTurn);
}

void SimpleWheelRotator::UnsubscribeAll() {
    started_.Clear();
    stopped_.Clear();
}

void SimpleWheelRotator::OnStart() {
    if (!Wheel) Wheel = &Object();
    SetUpWheel();
}

void SimpleWheelRotator::SetUpWheel() {
    // Worked out here and not at each spin, so a later change of `MaxSpeed` or `WinMarkStopPos`
    // has no effect until this runs again.
    maxSpeedDegree_ = MaxSpeed * kTurn;
    addPosition_ = SectorWidth() * ShareOfSector(WinMarkStopPos);
}

void SimpleWheelRotator::OnUpdate() {
    switch (currentWheelState_) {
        case WheelState::StartRotate: StartRotate(); break;
        case WheelState::Rotate: Rotate(); break;
        case WheelState::StopRotate: StopRotate(); break;
        case WheelState::Stoped: RotateStoped(); break;
        case WheelState::ComeBack: ComeBack(); break;
        case WheelState::Idle: break;
    }
    // Runs after the state's step, so the wheel turns by the speed that the step has just set. The
    // easing states hold the speed at 0 and turn the wheel themselves.
    Turn(currentSpeed_ * (WheelRotateDirection == WheelRotatedirection::Left ? kFrame : -kFrame));
}

void SimpleWheelRotator::StartRotate() {
    const float gain = kFrame * maxSpeedDegree_ / AccelerationTime;
    currentSpeed_ = glm::clamp(currentSpeed_ + gain, kFirstSpeed, maxSpeedDegree_);
    if (currentSpeed_ < maxSpeedDegree_) return;
    currentRotateTime_ = RotateTime;
    currentWheelState_ = WheelState::Rotate;
}

void SimpleWheelRotator::Rotate() {
    currentRotateTime_ -= kFrame;
    if (currentRotateTime_ > 0) return;
    stopPosition_ = ConvertTo360(CalculateStopPosition());
    currentWheelState_ = WheelState::StopRotate;
    // For example, to the left with 4 sectors, no offset, 3 extra turns and the wheel at 30:
    // sector 2 lies at 180, the way is 1080 + 150 = 1230, and 1220 of it is slow-down.
    currentWay_ = allWay_ = CalculateWay(Wheel->LocalAngle()) - kSettlingWay;
    Announce(OnWheelStopping, stopping_);
}

void SimpleWheelRotator::StopRotate() {
    if (currentWay_ <= 0) return BeginSettling();
    SlowDown(MinSpeed * maxSpeedDegree_);
}

void SimpleWheelRotator::SlowDown(float leastSpeed) {
    // Takes off what the wheel turned at the end of the last frame, before the speed changes.
    // `allWay_` is above 0 here, as `StopRotate` calls this only while some way is left.
    currentWay_ -= currentSpeed_ * kFrame;
    currentSpeed_ =
        glm::clamp(maxSpeedDegree_ * currentWay_ / allWay_, std::max(leastSpeed, kLeastSpeed), maxSpeedDegree_);
}

void SimpleWheelRotator::BeginSettling() {
    wheelStoped_ = true;
    currentWheelState_ = WheelState::Stoped;
}

void SimpleWheelRotator::RotateStoped() {
    currentSpeed_ = 0;
    const float way = WayTo(stopPosition_);
    // Takes a share of the way left, so the wheel slows as it nears: from 10 degrees to 2 in about
    // 2.3 seconds. The easing goes on after the report, and the cleared flag keeps the report to
    // one for each spin.
    if (!wheelStoped_ || std::abs(way) >= kRestTolerance) return Turn(way * kSettlingRate * kFrame);

    wheelStoped_ = false;
    Announce(OnWheelStoped, stopped_);
    RotationStoped.Raise();
}

void SimpleWheelRotator::ComeBack() {
    if (!wheelRotated_) return;
    Turn(WayTo(comeBackPos_) * kComeBackRate * kFrame);
    if (std::abs(WayTo(comeBackPos_)) >= kComeBackTolerance) return;

    currentWheelState_ = WheelState::Idle;
    Announce(OnWheelComeBacked, cameBack_);
}

float SimpleWheelRotator::CalculateWay(float currentAngle) const {
    const float ahead = SectorAngle(stopPositioSector_) - currentAngle;
    // To the right the angle falls, so the way is the complement: from 30 to 180 it is 360 - 150 =
    // 210.
    return static_cast<float>(StopExtraRotaions) * kTurn +
           (WheelRotateDirection == WheelRotatedirection::Left ? ahead : kTurn - ahead);
}

float SimpleWheelRotator::SectorWidth() const {
    return kTurn / static_cast<float>(std::max(NumberOfSectors, 1));
}

float SimpleWheelRotator::SectorAngle(int sector) const {
    return WheelOfset + addPosition_ + SectorWidth() * static_cast<float>(sector);
}

float SimpleWheelRotator::WayTo(float angle) const {
    // The remainder lies between -180 and 180: from 350 to 10 it is 20, not -340.
    return std::remainder(angle - Wheel->LocalAngle(), kTurn);
}

void SimpleWheelRotator::Turn(float degrees) {
    Wheel->SetLocalAngle(ConvertTo360(Wheel->LocalAngle() + degrees));
}

}  // namespace SlotsEngine
