#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "core/collections/CoreLinkedList.h"
#include "core/weak/WeakDelegate.h"

namespace Core::EventSystem::Adapters {

/// Handlers of any signatures, called newest first. A handler stays until it is removed, and is never listed twice.
class WeakEvent : public Engine::Tracked {
public:
    /// One handler's subscription. It may outlive the event.
    class DisposableEntry {
    public:
        /// Removes the handler; harmless when it has gone already.
        void Dispose() const;

    private:
        friend class WeakEvent;
        DisposableEntry(WeakEvent& parent, const std::shared_ptr<WeakDelegate>& entry)
            : parent_(&parent), entry_(entry) {}

        Ref<WeakEvent> parent_;
        std::weak_ptr<WeakDelegate> entry_;
    };

    int Length() const { return entries_.Length(); }
    /// Writing by position makes no test for an equal handler.
    WeakDelegate& operator[](int index) { return *entries_[index]; }
    std::vector<WeakDelegate> Handlers() const;

    void Add(const WeakDelegate& handler) { AddHandler(handler); }
    /// No subscription when an equal handler is there already.
    std::optional<DisposableEntry> AddHandler(const WeakDelegate& handler);
    void AddHandlers(const std::vector<WeakDelegate>& handlers);
    /// Every equal one.
    void RemoveHandler(const WeakDelegate& handler);

    /// Calls each handler that is still registered when its turn comes; one that fails is logged. Handlers added
    /// meanwhile are not called, and a pass that leaves the list longer ends by throwing `CollectionModified`.
    void Trigger(const std::vector<std::any>& args = {});

    /// The event is not to be used afterwards.
    void Dispose();

private:
    int IndexOf(const WeakDelegate& handler) const;
    void Call(const std::shared_ptr<WeakDelegate>& entry, std::vector<std::any> args);

    Utils::Collections::CoreLinkedList<std::shared_ptr<WeakDelegate>> entries_;
    bool disposed_ = false;
};

/// The same in every respect: a pass that counted its steps against the length would skip a handler whenever another
/// one unsubscribed.
using WeakEventCounted = WeakEvent;

/// A handler that is given its own subscription before the trigger's arguments, or, with no `Args`, in place of them.
template <class... Args>
using DisposableEvent = Callback<void(WeakEvent::DisposableEntry, Args...)>;

}  // namespace Core::EventSystem::Adapters
