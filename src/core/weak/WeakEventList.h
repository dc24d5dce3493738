/*
 * Maps keys to shared events in a linked list, newest key first. Lookup is a linear search that
 * needs only equality of keys, and a new key enters only through Set, which keeps keys unique.
 * Handlers are added and triggered through the key's event, so its rules on duplicates and on
 * changes during a pass hold here too.
 */
#pragma once

#include <algorithm>
#include <list>

#include "core/weak/WeakEvent.h"

namespace Core::EventSystem::Adapters {

/// Events by key.
template <class T>
class IWeakEventList {
public:
    using ListEntry = std::pair<T, std::shared_ptr<WeakEvent>>;

    virtual ~IWeakEventList() = default;

    /// Whether any key is listed, with or without handlers.
    virtual bool HasEvents() const = 0;
    /// Null for a missing key.
    virtual std::shared_ptr<WeakEvent> operator[](const T& key) const = 0;
    // Replaces the event of a listed key, which keeps its place; the old event's handlers are not
    // carried over.
    virtual void Set(const T& key, std::shared_ptr<WeakEvent> event) = 0;
    /// The newest key first.
    virtual const std::list<ListEntry>& Entries() const = 0;

    virtual void Trigger(const T& key, const std::vector<std::any>& args) = 0;

    virtual std::optional<WeakEvent::DisposableEntry> AddHandler(const T& key, const WeakDelegate& handler) = 0;
    /// Adds the event's handlers to the key's event; a missing key shares the event itself.
    virtual void AddHandler(const T& key, std::shared_ptr<WeakEvent> event) = 0;
    virtual void AddHandlers(const IWeakEventList& listToAddFrom) = 0;
    /// A key goes with its last handler.
    virtual void RemoveHandler(const T& key, const WeakDelegate& handler) = 0;
};

template <class T>
class WeakEventList final : public IWeakEventList<T> {
public:
    using typename IWeakEventList<T>::ListEntry;

    bool HasEvents() const override { return !entries_.empty(); }

    std::shared_ptr<WeakEvent> operator[](const T& key) const override {
        const auto entry = std::ranges::find(entries_, key, &ListEntry::first);
        return entry != entries_.end() ? entry->second : nullptr;
    }

    void Set(const T& key, std::shared_ptr<WeakEvent> event) override {
        auto entry = std::ranges::find(entries_, key, &ListEntry::first);
        if (entry == entries_.end()) entry = entries_.emplace(entries_.begin(), key, nullptr);
        entry->second = std::move(event);
    }

    const std::list<ListEntry>& Entries() const override { return entries_; }

    void Trigger(const T& key, const std::vector<std::any>& args) override {
        // The local pointer keeps the event alive if a handler removes the key while it runs.
        if (const auto event = (*this)[key]) event->Trigger(args);
    }

    std::optional<WeakEvent::DisposableEntry> AddHandler(const T& key, const WeakDelegate& handler) override {
        // Also true for a key listed with a null event, which Set then fills in place.
        if (!(*this)[key]) Set(key, std::make_shared<WeakEvent>());
        return (*this)[key]->AddHandler(handler);
    }

    void AddHandler(const T& key, std::shared_ptr<WeakEvent> event) override {
        const auto own = (*this)[key];
        // From here on both holders use one event, so a handler added through either is seen by
        // both. Null is stored as well, which lists the key without an event.
        if (!own) return Set(key, std::move(event));
        if (event) own->AddHandlers(event->Handlers());
    }

    void AddHandlers(const IWeakEventList<T>& listToAddFrom) override {
        for (const auto& [key, event] : listToAddFrom.Entries()) AddHandler(key, event);
    }

    void RemoveHandler(const T& key, const WeakDelegate& handler) override {
        const auto event = (*this)[key];
        if (!event) return;
        event->RemoveHandler(handler);
        // A handler that leaves through its own subscription does not come this way, so its key
        // stays listed with an empty event.
        if (event->Length() == 0) entries_.remove_if([&](const ListEntry& entry) { return entry.first == key; });
    }

    /// Disposes of every key's event too.
    void Dispose() {
        // The list is emptied first, so anything that looks here during disposal finds no keys; an
        // event shared with another list ends there too.
        for (const auto& [key, event] : std::exchange(entries_, {})) {
            if (event) event->Dispose();
        }
    }

private:
    std::list<ListEntry> entries_;
};

}  // namespace Core::EventSystem::Adapters
