#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "engine/base/Callback.h"

namespace Core {

/// Holds an action without keeping it alive, where something else does. A copy holds it in the same way.
template <class... Args>
class WeakAction {
public:
    using Action = Callback<void(Args...)>;

    WeakAction() = default;
    /// Weakly: the action goes when its owners let go of it.
    explicit WeakAction(const std::shared_ptr<const Action>& action) : action_(action) {}
    /// Strongly, since nothing else would keep it.
    explicit WeakAction(Action action) {
        if (!action.IsEmpty()) action_ = hardLinked_ = std::make_shared<const Action>(std::move(action));
    }

    /// Empty once the action has gone.
    Action Delegate() const {
        const auto action = action_.lock();
        return action ? *action : Action();
    }
    void SetDelegate(auto action) { *this = WeakAction(std::move(action)); }

    bool IsWeak() const { return !hardLinked_; }
    bool IsAlive() const { return !action_.expired(); }
    explicit operator bool() const { return IsAlive(); }

    /// The action's type. Throws `std::logic_error` once it has gone.
    std::string ToString() const {
        if (!IsAlive()) throw std::logic_error("Underling object does not exist.");
        return boost::core::demangle(typeid(Action).name());
    }

    /// By their actions; two that have none are equal.
    friend bool operator==(const WeakAction& a, const WeakAction& b) { return a.Delegate() == b.Delegate(); }
    friend bool operator==(const WeakAction& holder, const Action& action) { return holder.Delegate() == action; }

private:
    std::weak_ptr<const Action> action_;
    std::shared_ptr<const Action> hardLinked_;
};

}  // namespace Core
