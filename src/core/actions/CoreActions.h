#pragma once

#include "core/actions/CoreActionsList.h"
#include "engine/objects/Component.h"

namespace Core {

/// The two queues of work that spans frames: what must be done before a scene is shown, and what follows it.
///
/// A pass runs a queue's actions one after another, those appended meanwhile included. There is one pass at a time:
/// starting another stops it, which loses the action it was at and keeps the rest. An action that fails, or waits too
/// long, ends the pass with a script error.
class CoreActions final : public Engine::Component {
public:
    /// Gives a pass over one of the two queues for the caller to run, as start-up does.
    Routine ProcessActions(CoreActionsList& list);

    /// Starts a pass over the preload queue; during start-up, once that has ended.
    void ProcessPreloadActions();
    /// Starts a pass over the post queue; does nothing during start-up, whose own post pass is still to end.
    void ProcessPostLoadActions();

    /// Moves the preload queue to the front of the post queue, so that its work waits for the next scene.
    void ShiftPreloadActions();
    /// Ends a pass that is waiting for an action's answer. After a failure that answer may never come.
    void GiveUpWaiting();

    bool IsGameLoaded() const { return isGameLoaded_; }
    bool IsPassRunning() const { return routine_.IsRunning(); }

    CoreActionsList PreloadActions;
    CoreActionsList PostActions;

    /// A pass has failed during play, and the rest of its queue has been dropped.
    Event<> OnPassAbandoned;

private:
    void OnCreate() override;

    Routine Pass(CoreActionsList* list);
    void OnPassFinished(const CoreActionsList& list);
    void AbandonPass();

    Routine routine_;
    CoreActionsList* passList_ = nullptr;  // what `routine_` runs over
    bool isWaiting_ = false;
    bool isGameLoaded_ = false;
    bool isPreloadOwed_ = false;  // a preload pass has been asked for and has not reached its end
};

}  // namespace Core
