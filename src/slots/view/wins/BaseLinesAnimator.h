#pragma once

#include <limits>
#include <vector>

#include "engine/objects/Component.h"
#include "slots/engine/results/SlotPayline.h"

namespace SlotsEngine {

/// Shows the winning lines of the step that has landed: all at once, then one by one, and after the last step round and
/// round for as long as the slot waits. It ends each of these phases with a trigger.
class BaseLinesAnimator : public Engine::Component {
public:
    /// Lays a hidden `PaylineCell` over each cell of the reels. Once, when the slot is assembled.
    virtual void GenerateLines();

    /// For the next all-lines phase only.
    bool SkipAllLinesAnimation = false;
    /// Ends the one-line phase and the loop, until the next step's lines or the end of the spin.
    bool SkipOneLinesAnimation = false;

    /// The marker of a winning cell. Its origin is the cell's lower left corner.
    Ref<SceneObject> PaylineCell;
    float AllLinesAnimationTime = 2;  // seconds
    float LineAnimationTime = 2;      // seconds for each line
    /// Whether the icons of a shown line play too.
    bool AnimateIcon = true;

protected:
    void OnStart() override;
    void OnUpdate() override;

    // One for each state that it follows
    virtual void OnAllLinesAnimate();
    virtual void OnOneLinesAnimate();
    virtual void OnHideLines();
    virtual void OnLinesRepresentAnimation();
    virtual void OnFinalStep();

    virtual void ShowNextOneLine();
    virtual void SetAllLines(bool isActive, bool animateIcon);
    virtual void ShowLine(const SlotPayline& payline, bool animateIcon);
    virtual void HideLine(const SlotPayline& payline, bool animateIcon);

private:
    enum class Cycle { None, OneLine, Represent };

    void FollowSlot();
    void AfterAllLinesAnimated();
    void StartCycle(Cycle cycle);
    void SetLine(const SlotPayline& payline, bool isActive, bool animateIcon);

    std::vector<std::vector<Ref<SceneObject>>> paylines_;  // the markers, by reel and row
    std::vector<SlotPayline> lines_;  // a copy: the next spin replaces the result while these may still be up
    bool followsSlot_ = false;
    Cycle cycle_ = Cycle::None;
    size_t currentLine_ = 0;  // the next to show
    double lastLineAnimated_ = -std::numeric_limits<double>::infinity();

    BOOST_DESCRIBE_CLASS(BaseLinesAnimator, (Engine::Component),
                         (PaylineCell, AllLinesAnimationTime, LineAnimationTime, AnimateIcon), (), ())
};

}  // namespace SlotsEngine
