#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timers/IDelayedCallService.h"
#include "engine/reflect/Describe.h"
#include "util/log/AppLogger.h"

namespace Core {

template <class TTrigger, class TStateName>
struct BaseTransition {
    TTrigger Trigger;
    TStateName StateName;  // where it leads
};

/// A state and its ways out. Of two transitions with one trigger, the first counts.
template <class TTrigger, class TStateName>
struct BaseStateObject {
    TStateName Name;
    std::vector<BaseTransition<TTrigger, TStateName>> Transitions;

    std::string_view ToString() const { return Engine::EnumName(Name); }
};

/// A state machine that changes state at once and announces the change at the timers' next pass.
///
/// Triggers fired until that announcement has ended are queued. Afterwards the first of them that the state accepts is
/// applied and all the others are dropped.
template <class TTrigger, class TStateName>
class BaseStateMachine : public Engine::Tracked {
public:
    using StateObject = BaseStateObject<TTrigger, TStateName>;

    /// Nobody is told of the starting state, and it can be entered again only if it is added too.
    explicit BaseStateMachine(StateObject defaultState) : defaultState_(std::move(defaultState)) {}
    BaseStateMachine(const BaseStateMachine&) = delete;
    BaseStateMachine& operator=(const BaseStateMachine&) = delete;

    const StateObject& State() const { return *state_; }
    bool IsState(TStateName state) const { return state_->Name == state; }
    /// The trigger of the last change.
    TTrigger TriggeredWith() const { return triggeredWith_; }
    /// The last change led back to the state it left.
    bool IsStateReentry() const { return isStateReentry_; }

    bool CanFire(TTrigger trigger) const { return FindTransition(trigger) != nullptr; }
    /// A trigger that the current state has no transition for is dropped.
    void Fire(TTrigger trigger);

    /// `callback` runs each time the machine enters `state`. A change to the subscribers of the state that is being
    /// announced takes effect after that announcement.
    void Subscribe(TStateName state, Callback<void()> callback);
    void UnSubscribe(TStateName state, const Callback<void()>& callback);

    std::string LogChannel{CoreLoggerChannels::StateMachineDefaultChannel};

protected:
    /// Throws `std::invalid_argument` when the name is taken.
    void AddState(StateObject state);

private:
    using Callbacks = std::vector<Callback<void()>>;

    const BaseTransition<TTrigger, TStateName>* FindTransition(TTrigger trigger) const;
    bool InternalFire(TTrigger trigger);
    void OnStateChanged();
    /// False when a subscriber has destroyed the machine.
    bool TriggerSubscribers();
    bool IsAnnouncing(TStateName state) const { return isTriggered_ && IsState(state); }

    StateObject defaultState_;
    std::map<TStateName, StateObject> availableStates_;
    const StateObject* state_ = &defaultState_;
    TTrigger triggeredWith_{};
    bool isStateReentry_ = false;

    bool isBusy_ = false;       // from a change until its subscribers have run
    bool isTriggered_ = false;  // while they run
    std::vector<TTrigger> triggerQueue_;

    std::map<TStateName, Callbacks> handlers_;
    Callbacks subscribePool_;
    Callbacks unsubscribePool_;
};

template <class TTrigger, class TStateName>
void BaseStateMachine<TTrigger, TStateName>::Fire(TTrigger trigger) {
    if (!CanFire(trigger)) return;
    if (isBusy_) {
        triggerQueue_.push_back(trigger);
    } else {
        InternalFire(trigger);
    }
}

template <class TTrigger, class TStateName>
void BaseStateMachine<TTrigger, TStateName>::Subscribe(TStateName state, Callback<void()> callback) {
    (IsAnnouncing(state) ? subscribePool_ : handlers_[state]).push_back(std::move(callback));
}

template <class TTrigger, class TStateName>
void BaseStateMachine<TTrigger, TStateName>::UnSubscribe(TStateName state, const Callback<void()>& callback) {
    if (IsAnnouncing(state)) return unsubscribePool_.push_back(callback);
    Callbacks& callbacks = handlers_[state];
    const auto found = std::find(callbacks.begin(), callbacks.end(), callback);
    if (found != callbacks.end()) callbacks.erase(found);
}

template <class TTrigger, class TStateName>
void BaseStateMachine<TTrigger, TStateName>::AddState(StateObject state) {
    const TStateName name = state.Name;
    if (!availableStates_.try_emplace(name, std::move(state)).second) {
        throw std::invalid_argument("The state machine has a state of this name already.");
    }
}

template <class TTrigger, class TStateName>
auto BaseStateMachine<TTrigger, TStateName>::FindTransition(TTrigger trigger) const
    -> const BaseTransition<TTrigger, TStateName>* {
    for (const auto& transition : state_->Transitions) {
        if (transition.Trigger == trigger) return &transition;
    }
    return nullptr;
}

template <class TTrigger, class TStateName>
bool BaseStateMachine<TTrigger, TStateName>::InternalFire(TTrigger trigger) {
    const auto* transition = FindTransition(trigger);
    const auto target = transition ? availableStates_.find(transition->StateName) : availableStates_.end();
    if (target == availableStates_.end()) return false;

    isStateReentry_ = IsState(target->first);
    state_ = &target->second;
    triggeredWith_ = trigger;
    isBusy_ = true;
    Timers().DoInMainThread(Bind(this, &BaseStateMachine::OnStateChanged));
    return true;
}

template <class TTrigger, class TStateName>
void BaseStateMachine<TTrigger, TStateName>::OnStateChanged() {
    if (!TriggerSubscribers()) return;
    isBusy_ = false;
    for (const TTrigger trigger : std::exchange(triggerQueue_, {})) {
        if (InternalFire(trigger)) return;
    }
}

template <class TTrigger, class TStateName>
bool BaseStateMachine<TTrigger, TStateName>::TriggerSubscribers() {
    const Ref<BaseStateMachine> self = this;
    const TStateName state = state_->Name;
    Callbacks& callbacks = handlers_[state];
    std::erase_if(callbacks, [](const Callback<void()>& callback) { return !callback; });

    isTriggered_ = true;
    for (const Callback<void()>& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& error) {
            AppLogger::LogErrorCh(self ? LogChannel : std::string(), "action.Invoke: {}", error.what());
        }
        if (!self) return false;
    }
    isTriggered_ = false;

    for (Callback<void()>& callback : std::exchange(subscribePool_, {})) Subscribe(state, std::move(callback));
    for (const Callback<void()>& callback : std::exchange(unsubscribePool_, {})) UnSubscribe(state, callback);
    return true;
}

}  // namespace Core
