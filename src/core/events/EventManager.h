#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventHandler.h"
#include "engine/reflect/Describe.h"

namespace Core {

/// The part of the event hub that is the same for every enumeration: an event is a number here.
class EventManagerBase {
protected:
    EventManagerBase(const std::type_info& eventType, std::vector<std::string_view> names);

    void Add(size_t event, EventHandler handler);
    void Remove(size_t event, const EventHandler& handler);
    bool Contains(size_t event, const EventHandler& handler) const;
    bool HasSignature(size_t event, const std::type_info& argumentType) const;
    void Raise(size_t event, const std::type_info& argumentType, const void* argument) const;

private:
    /// Null while the event has no listener.
    const std::type_info* SignatureOf(size_t event) const;
    std::string GetEventName(size_t event) const;

    const std::type_info* eventType_;
    std::vector<std::string_view> names_;
    std::vector<std::vector<EventHandler>> eventHandlers_;
};

/// One ordered list of listeners for each value of a described enumeration that counts from 0 without gaps.
///
/// An event's first listener fixes its signature; a listener or a broadcast with another is logged and ignored.
/// A listener whose owner is gone no longer counts, so a component need not remove its listeners when it is destroyed.
template <class TEventType>
class EventManager final : private EventManagerBase {
public:
    EventManager() : EventManagerBase(typeid(TEventType), Names()) {}

    /// A handler added twice is called twice.
    void AddListener(TEventType event, EventHandler handler) { Add(Index(event), std::move(handler)); }
    void AddListenerOnce(TEventType event, EventHandler handler) {
        if (!HasListener(event, handler)) AddListener(event, std::move(handler));
    }
    /// Removes the equal handler that was added last.
    void RemoveListener(TEventType event, const EventHandler& handler) { Remove(Index(event), handler); }

    bool HasListener(TEventType event, const EventHandler& handler) const { return Contains(Index(event), handler); }
    /// Whether the event has listeners of this handler's signature, be it among them or not.
    bool IsSubscribed(TEventType event, const EventHandler& handler) const {
        return HasSignature(Index(event), handler.ArgumentType());
    }

    /// Calls those who listen now. One that throws is logged, and the others are still called.
    void Broadcast(TEventType event) const { Raise(Index(event), typeid(void), nullptr); }

    template <class T>
    void Broadcast(TEventType event, T argument) const {
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>) {
            Broadcast(event, std::string(argument));
        } else {
            Raise(Index(event), typeid(T), &argument);
        }
    }

private:
    static size_t Index(TEventType event) { return static_cast<size_t>(event); }

    static std::vector<std::string_view> Names() {
        std::vector<std::string_view> names;
        for (size_t i = 0; !Engine::EnumName(TEventType(i)).empty(); ++i) {
            names.push_back(Engine::EnumName(TEventType(i)));
        }
        return names;
    }
};

}  // namespace Core
