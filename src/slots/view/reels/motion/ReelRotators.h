#pragma once

#include "engine/objects/Component.h"

namespace SlotsEngine {

class BaseMoveController;

/// The second phase of a reel's motion: it keeps the icons streaming down.
class AbstractReelRotator : public Engine::Component {
public:
    virtual void StartSpin(BaseMoveController& controller) = 0;
    /// The icons stay where they are.
    virtual void StopSpin() = 0;
    /// How far the top icon of the moving column is from row 0.
    virtual Engine::Vec3 getDelta(const BaseMoveController& controller, bool isAnchorCenter) const = 0;

private:
    BOOST_DESCRIBE_CLASS(AbstractReelRotator, (Engine::Component), (), (), ())
};

/// Speeds up evenly, adding icons above the window and dropping those that have left it.
class BaseReelRotator final : public AbstractReelRotator {
public:
    void StartSpin(BaseMoveController& controller) override;
    void StopSpin() override { controller_ = nullptr; }
    Engine::Vec3 getDelta(const BaseMoveController& controller, bool isAnchorCenter) const override;

    float Speed() const { return speed_; }

    /// In design pixels a frame, and no more than a row: one icon at most joins each frame.
    float MaxSpeed = 60;
    float AccelerationTime = 0.5f;  // seconds from rest to full speed
    /// The server may set it; it has no effect.
    float Acceleration = 0.2f;

private:
    void OnUpdate() override;

    Ref<BaseMoveController> controller_;  // while it turns
    float speed_ = 0;

    BOOST_DESCRIBE_CLASS(BaseReelRotator, (AbstractReelRotator), (MaxSpeed, AccelerationTime, Acceleration), (), ())
};

}  // namespace SlotsEngine
