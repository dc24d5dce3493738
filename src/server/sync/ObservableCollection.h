/*
 * Wraps an insertion-ordered map so that setting, adding, removing and clearing entries end in
 * `Notify`. Lookups hand out copies, so a caller changes a stored value through `Set`, where the
 * handlers hear of it. Assigning a whole dictionary, which is also how the JSON converter fills
 * one, swaps the entries in silently and leaves the handlers of the target in place.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/JsonReader.h"
#include "server/sync/ObservableObject.h"

namespace Core {

/// A dictionary, in the order of insertion, that notifies after each change.
template <class Key, class Value>
class ObservableCollection : public IObservable {
public:
    using key_type = Key;
    using mapped_type = Value;

    ObservableCollection() = default;
    ObservableCollection(Engine::OrderedMap<Key, Value> entries) : entries_(std::move(entries)) {}

    ObservableCollection(const ObservableCollection&) = default;
    ObservableCollection& operator=(const ObservableCollection& other) {
        // The copy is complete before the swap, so a copy that throws leaves this dictionary as it
        // was, and assigning it to itself does no harm.
        Engine::OrderedMap<Key, Value>(other.entries_).swap(entries_);  // its keys are const, so it cannot be assigned
        return *this;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    std::optional<Value> Find(const Key& key) const {
        const auto found = entries_.find(key);
        return found != entries_.end() ? std::optional(found->second) : std::nullopt;
    }

    void Set(const Key& key, Value value) {
        entries_[key] = std::move(value);
        Notify();
    }
    /// Throws when the key is there already.
    void Add(const Key& key, Value value) {
        // Tests whether an entry exists, not what it holds: a stored false or 0 counts as there.
        if (Find(key)) throw std::invalid_argument("ObservableCollection: the key is there already");
        Set(key, std::move(value));
    }
    void Clear() {
        entries_.clear();
        Notify();
    }
    /// Notifies only when the key was there.
    bool Remove(const Key& key) {
        if (entries_.erase(key) == 0) return false;
        Notify();
        return true;
    }

    bool ContentEquals(const ObservableCollection& other) const {
        return size() == other.size() && std::ranges::all_of(entries_, [&](const auto& entry) {
                   // A missing key gives nullopt, which equals no value. With the sizes equal, one
                   // direction is enough, and order does not count: {a:1, b:2} equals {b:2, a:1}.
                   return other.Find(entry.first) == entry.second;
               });
    }
    bool operator==(const ObservableCollection& other) const { return ContentEquals(other); }

private:
    Engine::OrderedMap<Key, Value> entries_;
};

}  // namespace Core

template <class Key, class Value>
struct Engine::JsonConverter<Core::ObservableCollection<Key, Value>> {
    static void Read(const JsonReader& in, Core::ObservableCollection<Key, Value>& dictionary) {
        dictionary = in.As<OrderedMap<Key, Value>>();
    }
};
