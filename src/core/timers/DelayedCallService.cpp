/*
 * Keeps timers in the order they were made and runs the due ones from the frame update. Schedule
 * lists a timer without a callback; the public calls then set one and return the same item as its
 * token. OnUpdate hands a due slot to RunDue, which ticks a periodic timer and leaves it listed,
 * or empties the slot and runs the callback for the last time. Cancelling goes through RemoveIf,
 * which also only empties slots, so indexes stay valid while callbacks run.
 */
#include "core/timers/DelayedCallService.h"

#include <optional>

#include "engine/base/Clock.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

// At 60 frames a second a timer of 0.1f made at 0 is due at about 0.1000000015; without the slack
// the frame at 0.1 would miss it and it would run one frame later.
bool HasCome(double time) {
    constexpr double kSlack = 1e-5;  // seconds; a float's 0.1 is a shade more than six frames
    return time <= Engine::Clock::RealTime() + kSlack;
}

}  // namespace

/// One timer. Exactly one of its three callbacks is set.
struct DelayedCallService::DelayedCallbackItem final : DisposableObject {
    void OnDispose() override {
        if (Service) Service->RemoveDelayedCall(*this);
    }

    bool IsPeriodic() const { return !OnUpdateCallback.IsEmpty(); }

    bool IsOwnedBy(const Engine::Tracked& owner) const {
        return Action.IsOwnedBy(owner) || ActionWithItem.IsOwnedBy(owner) || OnUpdateCallback.IsOwnedBy(owner);
    }

    void RunLast() {
        if (Action.IsEmpty() && ActionWithItem.IsEmpty() && !IsPeriodic()) {
            return AppLogger::LogError("A timer's callback is null");
        }
        try {
            Action();
            ActionWithItem(*this);
            OnUpdateCallback(Elapsed(), *this, true);
        } catch (const std::exception& error) {
            AppLogger::LogError("{}", error.what());
        }
    }

    void RunTick() {
        try {
            OnUpdateCallback(Elapsed(), *this, false);
        } catch (const std::exception&) {
            // Not logged: a broken tick would write the same line for ever.
        }
        // Counted from now and not from the old time, so a late tick delays the next ones rather
        // than bunching them: with a delay of 0.5, due at 1.0 and run at 1.02, it is next due at
        // 1.52, and Elapsed gave 0.52.
        TriggerTime = Engine::Clock::RealTime() + Delay;
    }

    /// An owner that is bound by a shared pointer and keeps its timer's token would otherwise never be freed.
    void Release() {
        Action = nullptr;
        ActionWithItem = nullptr;
        OnUpdateCallback = nullptr;
    }

    float Elapsed() const { return static_cast<float>(Delay + Engine::Clock::RealTime() - TriggerTime); }

    Ref<DelayedCallService> Service;
    Callback<void()> Action;
    Callback<void(DisposableObject&)> ActionWithItem;
    Tick OnUpdateCallback;
    float Delay = 0;
    double TriggerTime = 0;
    std::optional<double> EndTime;
};

DisposeToken DelayedCallService::DelayedCall(float delay, Callback<void()> action) {
    Item item = Schedule(delay);
    item->Action = std::move(action);
    return item;
}

DisposeToken DelayedCallService::DelayedCall(float delay, Callback<void(DisposableObject&)> action) {
    Item item = Schedule(delay);
    item->ActionWithItem = std::move(action);
    return item;
}

void DelayedCallService::DoInMainThread(Callback<void()> action) {
    DelayedCall(0, std::move(action));
}

DisposeToken DelayedCallService::UpdateCall(float delay, Tick tick) {
    return UpdateCall(delay, 0, std::move(tick));
}

DisposeToken DelayedCallService::UpdateCall(float delay, float endTime, Tick tick) {
    Item item = Schedule(delay);
    item->OnUpdateCallback = std::move(tick);
    if (endTime > 0) item->EndTime = Engine::Clock::RealTime() + endTime;
    return item;
}

void DelayedCallService::RemoveDelayedCall(const DisposableObject& timer) {
    RemoveIf([&](const DelayedCallbackItem& item) { return &item == &timer; });
}

void DelayedCallService::RemoveDelayedCallsTo(const Callback<void()>& action) {
    if (!action.IsEmpty()) RemoveIf([&](const DelayedCallbackItem& item) { return item.Action == action; });
}

void DelayedCallService::RemoveUpdateCallsTo(const Tick& tick) {
    if (!tick.IsEmpty()) RemoveIf([&](const DelayedCallbackItem& item) { return item.OnUpdateCallback == tick; });
}

void DelayedCallService::RemoveDelayedCallsToBehaviour(const Engine::Component& owner) {
    // The interface's deleted overload for components is hidden by this class's own declaration,
    // so the component converts to Tracked here.
    RemoveDelayedCallsToObject(owner);
}

void DelayedCallService::RemoveDelayedCallsToObject(const Engine::Tracked& owner) {
    RemoveIf([&](const DelayedCallbackItem& item) { return item.IsOwnedBy(owner); });
}

void DelayedCallService::OnUpdate() {
    // A callback may add timers, or destroy the service.
    for (size_t i = 0; IsAlive() && i < delayedCalls_.size(); ++i) {
        if (delayedCalls_[i] && HasCome(delayedCalls_[i]->TriggerTime)) RunDue(i);
    }
    std::erase(delayedCalls_, nullptr);
}

void DelayedCallService::OnDestroy() {
    RemoveIf([](const DelayedCallbackItem&) { return true; });
}

auto DelayedCallService::Schedule(float delay) -> Item {
    Item item = std::make_shared<DelayedCallbackItem>();
    item->Service = this;
    item->Delay = delay;
    item->TriggerTime = Engine::Clock::RealTime() + delay;
    delayedCalls_.push_back(item);
    return item;
}

void DelayedCallService::RunDue(size_t index) {
    // The copy keeps the timer alive when its callback removes it or grows the vector.
    const Item item = delayedCalls_[index];
    // With a delay of 1 and an end at 2.5, the ticks at 1 and 2 go on and the one at 3 is the
    // last.
    const bool goesOn = item->OnUpdateCallback && !(item->EndTime && HasCome(*item->EndTime));
    if (goesOn) return item->RunTick();
    // Emptied first, so a callback that disposes its own timer finds no slot and is not released
    // while it runs.
    delayedCalls_[index] = nullptr;
    item->RunLast();
    item->Release();
}

void DelayedCallService::RemoveIf(const std::function<bool(const DelayedCallbackItem&)>& matches) {
    // Release can destroy captured objects whose destructors call back into this service, so it
    // waits until the walk over the slots is done.
    std::vector<Item> removed;
    for (Item& item : delayedCalls_) {
        if (item && matches(*item)) removed.push_back(std::move(item));
    }
    for (const Item& item : removed) item->Release();
}

}  // namespace Core
