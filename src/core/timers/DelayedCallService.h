#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/timers/IDelayedCallService.h"
#include "engine/objects/Component.h"

namespace Core {

/// The timers of one game core; they end with it.
class DelayedCallService final : public Engine::Component, public IDelayedCallService {
public:
    DisposeToken DelayedCall(float delay, Callback<void()> action) override;
    DisposeToken DelayedCall(float delay, Callback<void(DisposableObject&)> action) override;
    void DoInMainThread(Callback<void()> action) override;

    DisposeToken UpdateCall(float delay, Tick tick) override;
    DisposeToken UpdateCall(float delay, float endTime, Tick tick) override;

    void RemoveDelayedCall(const DisposableObject& timer) override;
    void RemoveDelayedCallsTo(const Callback<void()>& action) override;
    void RemoveUpdateCallsTo(const Tick& tick) override;
    void RemoveDelayedCallsToBehaviour(const Engine::Component& owner) override;
    void RemoveDelayedCallsToObject(const Engine::Tracked& owner) override;

    const Routine& StartRoutine(const Routine& routine) override { return Component::StartRoutine(routine); }
    void StopRoutine(const Routine& routine) override { routine.Stop(); }

private:
    struct DelayedCallbackItem;
    using Item = std::shared_ptr<DelayedCallbackItem>;

    bool UpdatesFirst() const override { return true; }
    void OnUpdate() override;
    void OnDestroy() override;

    Item Schedule(float delay);
    void RunDue(size_t index);
    void RemoveIf(const std::function<bool(const DelayedCallbackItem&)>& matches);

    /// Removing empties a slot, and only the end of a pass closes the gaps, so a callback may remove anything.
    std::vector<Item> delayedCalls_;
};

}  // namespace Core
