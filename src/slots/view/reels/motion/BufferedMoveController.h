#pragma once

#include "slots/view/reels/motion/ScatterSimpleMoveController.h"

namespace SlotsEngine {

/// A tall picture cut into parts, whose ids count up from `IconId` at the top.
struct StackIconObject {
    int IconId = 0;
    int StackSize = 0;

    BOOST_DESCRIBE_CLASS(StackIconObject, (), (IconId, StackSize), (), ())
};

/// A reel that looks like one unbroken strip: it starts with the icons above its last result, and lands with those
/// that come before the new one.
class BufferedMoveController : public ScatterSimpleMoveController {
public:
    void StartSpin() override;
    void Stopping() override;

    /// The icons that lead the result in.
    int IconBufferSize = 0;
    std::vector<StackIconObject> StackList;

protected:
    /// Completes upwards each stack that the jump to the lead-in has cut off.
    virtual void ValidateReel();

    bool IsFillingBuffer() const { return isFillingBuffer_; }

private:
    /// On the strip, just above the combination.
    int CombinationPosition() const;
    void FillBuffer();

    bool isFillingBuffer_ = false;

    BOOST_DESCRIBE_CLASS(BufferedMoveController, (ScatterSimpleMoveController), (IconBufferSize, StackList), (), ())
};

/// A reel that carries on the wide picture which is passing on the reel to its left.
class MultiLineRealReelMoveController final : public BufferedMoveController {
public:
    Ref<IReelIcon> GetNextRandomIcon() override;

private:
    /// The part that belongs beside the left neighbour's newest icon.
    std::optional<int> LookLeft() const;

    BOOST_DESCRIBE_CLASS(MultiLineRealReelMoveController, (BufferedMoveController), (), (), ())
};

}  // namespace SlotsEngine
