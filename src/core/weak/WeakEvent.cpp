/*
 * Each handler lives in a shared pointer that the list owns, while subscriptions and a running
 * pass hold it weakly, so a removed handler is not kept by either. Trigger works from a snapshot,
 * so handlers can change the list without upsetting the walk.
 */
#include "core/weak/WeakEvent.h"

#include "util/log/AppLogger.h"

namespace Core::EventSystem::Adapters {

void WeakEvent::DisposableEntry::Dispose() const {
    if (parent_ && !parent_->disposed_) parent_->entries_.Remove(entry_.lock());
}

std::vector<WeakDelegate> WeakEvent::Handlers() const {
    std::vector<WeakDelegate> handlers;
    for (const auto& entry : entries_) handlers.push_back(*entry);
    return handlers;
}

int WeakEvent::IndexOf(const WeakDelegate& handler) const {
    return entries_.IndexWhere([&](const auto& entry) { return *entry == handler; });
}

std::optional<WeakEvent::DisposableEntry> WeakEvent::AddHandler(const WeakDelegate& handler) {
    if (IndexOf(handler) >= 0) return std::nullopt;
    entries_.Add(std::make_shared<WeakDelegate>(handler));
    // Add puts the newest first, so the new entry is at 0.
    return DisposableEntry(*this, entries_[0]);
}

void WeakEvent::AddHandlers(const std::vector<WeakDelegate>& handlers) {
    for (const WeakDelegate& handler : handlers) Add(handler);
}

void WeakEvent::RemoveHandler(const WeakDelegate& handler) {
    const WeakDelegate unwanted = handler;  // the argument may be one of the entries
    for (int index; (index = IndexOf(unwanted)) >= 0;) entries_.RemoveAt(index);
}

void WeakEvent::Trigger(const std::vector<std::any>& args) {
    std::vector<std::weak_ptr<WeakDelegate>> due;
    for (const auto& entry : entries_) due.push_back(entry);

    const Ref<WeakEvent> self(this);
    for (const auto& weakEntry : due) {
        if (const auto entry = weakEntry.lock(); entries_.Contains(entry)) Call(entry, args);
        // A handler may have destroyed the event, so self is tested before any member is read.
        if (!self || disposed_) return;
    }
    // Compares lengths only: from 3 handlers, one added and one removed passes, two added and one
    // removed throws.
    if (Length() > std::ssize(due)) throw Utils::Collections::CollectionModified();
}

void WeakEvent::Call(const std::shared_ptr<WeakDelegate>& entry, std::vector<std::any> args) {
    // Cleared before the subscription goes in, which must be the sole argument left; args is a
    // copy, so the next handler still gets the full list.
    if (entry->Delegate().type() == typeid(DisposableEvent<>)) args.clear();
    if (entry->TakesFirst<DisposableEntry>()) args.insert(args.begin(), DisposableEntry(*this, entry));
    try {
        entry->Invoke(args);
    } catch (const std::exception& error) {
        AppLogger::LogErrorCh(CoreLoggerChannels::EventSystem, "Exception on triggering event: {}", error.what());
    }
}

void WeakEvent::Dispose() {
    entries_.Dispose();
    disposed_ = true;
}

}  // namespace Core::EventSystem::Adapters
