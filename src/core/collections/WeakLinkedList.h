#pragma once

#include <any>
#include <concepts>
#include <memory>

#include "core/collections/CoreLinkedList.h"

namespace Core::Utils::Collections {

/// Refers to a shared object without keeping it alive.
template <class T>
class WeakRef {
public:
    explicit WeakRef(const std::shared_ptr<T>& target = nullptr) : target_(target) {}

    /// Null once the object has gone.
    std::shared_ptr<T> Target() const { return target_.lock(); }
    void SetTarget(const std::shared_ptr<T>& target) { target_ = target; }

private:
    std::weak_ptr<T> target_;
};

/// A linked list of shared objects of any types, whose typed reads go through a weak reference. Despite its name it
/// keeps its objects alive. They are compared by value if they can be, else by identity.
class WeakLinkedList {
public:
    int Length() const { return entries_.Length(); }

    template <class T>
    void Add(const std::shared_ptr<T>& value) {
        entries_.Add({value, WeakRef<T>(value)});
    }
    void AddRange(const auto& values) {
        for (const auto& value : values) Add(value);
    }

    template <class T>
    int IndexOf(const std::shared_ptr<T>& value) const {
        return entries_.IndexWhere([&](const ListEntry& entry) {
            if (entry.Holder == value) return true;
            if constexpr (std::equality_comparable<T>) {
                const auto held = entry.As<T>();
                return held && value && *held == *value;
            }
            return false;
        });
    }
    bool Contains(const auto& value) const { return IndexOf(value) >= 0; }

    std::shared_ptr<const void> Get(int index) const { return entries_[index].Holder; }
    /// Null when the entry is of another type.
    template <class T>
    std::shared_ptr<T> Get(int index) const {
        return entries_[index].As<T>();
    }
    /// The stored object that equals `value`, or null.
    template <class T>
    std::shared_ptr<T> Find(const std::shared_ptr<T>& value) const {
        const int index = IndexOf(value);
        return index >= 0 ? Get<T>(index) : nullptr;
    }

    void Remove(const auto& value) {
        if (const int index = IndexOf(value); index >= 0) RemoveAt(index);
    }
    void RemoveAt(int index) { entries_.RemoveAt(index); }
    void Dispose() { entries_.Dispose(); }

private:
    struct ListEntry {
        std::shared_ptr<const void> Holder;
        std::any Typed;  // a WeakRef of the type that it was added as

        template <class T>
        std::shared_ptr<T> As() const {
            const auto* weak = std::any_cast<WeakRef<T>>(&Typed);
            return weak ? weak->Target() : nullptr;
        }
    };

    CoreLinkedList<ListEntry> entries_;
};

}  // namespace Core::Utils::Collections
