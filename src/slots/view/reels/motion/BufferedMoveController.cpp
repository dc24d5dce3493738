/*
 * Keeps passing icons in strip order around a reel's results. A spin reads on from just above the
 * last combination. At landing the position jumps back, so a run of strip icons leads into the new
 * result, and stacks cut by the jump are completed before the base class adds the combination. The
 * multi-line reel prefers parts that fit its left neighbour, except in that run.
 */
#include "slots/view/reels/motion/BufferedMoveController.h"

#include <algorithm>

#include "slots/engine/mechanics/ReelMapUtil.h"
#include "slots/view/icons/DividedIcons.h"
#include "slots/view/reels/SlotReelGroup.h"

namespace SlotsEngine {

void BufferedMoveController::StartSpin() {
    // Must precede the base call: the last combination is gone once the new spin starts.
    if (RotateEnabled && State() == RotatorState::IDLE) SetReelMapPos(CombinationPosition());
    ScatterSimpleMoveController::StartSpin();
}

void BufferedMoveController::Stopping() {
    if (RotateEnabled && State() == RotatorState::SPINNING && FinalCombination()) {
        FillBuffer();
        ValidateReel();
    }
    ScatterSimpleMoveController::Stopping();
}

void BufferedMoveController::ValidateReel() {
    for (const StackIconObject& stack : StackList) {
        int partBelow = stack.IconId;
        for (int index = static_cast<int>(Icons().size()) - 1; index >= 0; --index) {
            const int id = Icons()[index]->IconId();
            if (id >= stack.IconId && id < stack.IconId + stack.StackSize) {
                partBelow = id;
            } else if (partBelow > stack.IconId) {
                // For a stack of 10 to 12, a 12 with two other icons above it makes them 11 and
                // 10; at 10 the stack is whole and higher icons stay.
                ReplaceIconAt(index, CreateIcon(--partBelow));
            }
        }
    }
}

int BufferedMoveController::CombinationPosition() const {
    return ReelMapUtil::GetCombinationPositionIn(ReelId, FinalCombination().value_or(std::vector<int>()));
}

void BufferedMoveController::FillBuffer() {
    // Strip indices grow upwards: with position 10, three rows and a buffer of 4, the lead-in is 3
    // to 6 and the result 7 to 9.
    const int first = CombinationPosition() - static_cast<int>(FinalCombination()->size()) - IconBufferSize;
    // 0 would read as "anywhere", and a whole turn of the strip is the same place.
    SetReelMapPos(first > 0 ? first : first + static_cast<int>(ReelMap.size()));
    isFillingBuffer_ = true;
    for (int i = 0; i < IconBufferSize; ++i) AddNextIcon(GetNextRandomIcon(), ReelEnd::Top);
    isFillingBuffer_ = false;
}

Ref<IReelIcon> MultiLineRealReelMoveController::GetNextRandomIcon() {
    // A part taken from the left leaves the strip position unmoved.
    const std::optional<int> part = IsFillingBuffer() ? std::nullopt : LookLeft();
    return part ? CreateIcon(*part) : BufferedMoveController::GetNextRandomIcon();
}

std::optional<int> MultiLineRealReelMoveController::LookLeft() const {
    const SceneObject& left = Reel->Group->Reels.at(std::max(ReelId - 1, 0))->Object();
    if (left.ChildCount() == 0) return std::nullopt;
    const auto neighbour = left.Child(left.ChildCount() - 1).Find<DividedMultiLineIcon>();
    return neighbour ? neighbour->GetNeighborId({1, 0}) : std::nullopt;
}

}  // namespace SlotsEngine
