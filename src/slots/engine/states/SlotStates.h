#pragma once

#include <boost/describe/enum.hpp>

namespace SlotsEngine {

enum class SlotStateName {
    IDLE,                       ///< Waits for the spin button.
    PRE_START,                  ///< Charges the bet, unless the spin is free.
    STARTING,                   ///< Gets the next window and hands it to the reels.
    SPINNING,                   ///< The reels turn.
    STOPPING,                   ///< The reels land.
    PRE_WIN_ANIMATION,          ///< Scatters and other special icons play.
    ALL_LINES_ANIMATION,        ///< The step's payout joins the shown win, and all its lines show at once.
    ONE_LINE_ANIMATION,         ///< The lines show one by one.
    AFTER_WIN_ANIMATION,        ///< The animators that follow the lines play.
    LINES_REPRESENT_ANIMATION,  ///< Every step has been shown.
    NEXT_STEP,                  ///< Chooses between showing a step and ending the spin.
    FINAL_STEP,                 ///< Starts a bonus game or free spins, or pays the win.
    RESPIN,                     ///< Starts the next step of the same spin.
    EMOTIONS,                   ///< Celebrates a big win.
    HOLD,                       ///< A mission is complete. There is no way out.
};
BOOST_DESCRIBE_ENUM(SlotStateName, IDLE, PRE_START, STARTING, SPINNING, STOPPING, PRE_WIN_ANIMATION,
                    ALL_LINES_ANIMATION, ONE_LINE_ANIMATION, AFTER_WIN_ANIMATION, LINES_REPRESENT_ANIMATION, NEXT_STEP,
                    FINAL_STEP, RESPIN, EMOTIONS, HOLD)

/// A state is subscribed to and tested by its name alone: `SlotStates::IDLE`.
using SlotStates = SlotStateName;

enum class SlotStateTrigger {
    START_SPIN,
    SPIN_BUTTON,
    SPIN_STARTED,
    STOP_SPIN,
    SPIN_STOPPED,
    PRE_WIN_ANIMATED,
    ALL_LINES_ANIMATED,
    LINES_ANIMATED,
    SKIP_LINES_ANIMATION,
    AFTER_WIN_ANIMATED,
    START_NEXT_STEP,
    ALL_STEPS_PROCESSED,
    ALL_ACTIONS_PROCESSED,
    RESPIN,
    SKIP_ACTIONS,
    EMOTIONS_COMPLETE,
    DO_START_SPIN,
    NOT_START_SPIN,
    REPEAT_STATE,
    FORCE_SPIN,
    HOLD,
};

}  // namespace SlotsEngine
