#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

/// A list of callbacks, called in the order added. A listener whose owner is gone drops out by itself.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& each) { return !each; });
        listeners_.push_back(std::move(listener));
    }

    void AddOnce(Listener listener) {
        if (!Contains(listener)) Add(std::move(listener));
    }

    /// Removes one entry equal to `listener`.
    void Remove(const Listener& listener) {
        const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
        if (found != listeners_.end()) listeners_.erase(found);
    }

    void Clear() { listeners_.clear(); }

    bool Contains(const Listener& listener) const {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }

    bool HasListeners() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& each) { return bool(each); });
    }

    /// Calls those who listen now; they may add, remove, or destroy the event itself.
    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace Engine

using Engine::Event;
