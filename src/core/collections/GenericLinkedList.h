#pragma once

#include <any>

#include "core/collections/CoreLinkedList.h"

namespace Core::Utils::Collections {

/// A linked list of values of any types. Values of different types are never equal.
class GenericLinkedList {
public:
    int Length() const { return entries_.Length(); }

    template <class T>
    void Add(T value) {
        entries_.Add(std::move(value));
    }
    void AddRange(const auto& values) { entries_.AddRange(values); }

    template <class T>
    int IndexOf(const T& value) const {
        return entries_.IndexWhere([&](const std::any& entry) {
            const T* held = std::any_cast<T>(&entry);
            return held && *held == value;
        });
    }
    bool Contains(const auto& value) const { return IndexOf(value) >= 0; }

    const std::any& Get(int index) const { return entries_[index]; }
    /// The default value when the entry is of another type.
    template <class T>
    T Get(int index) const {
        const T* held = std::any_cast<T>(&Get(index));
        return held ? *held : T();
    }
    /// The stored value that equals `value`, or the default value.
    template <class T>
    T Find(const T& value) const {
        const int index = IndexOf(value);
        return index >= 0 ? Get<T>(index) : T();
    }

    void Remove(const auto& value) {
        if (const int index = IndexOf(value); index >= 0) RemoveAt(index);
    }
    void RemoveAt(int index) { entries_.RemoveAt(index); }
    void Dispose() { entries_.Dispose(); }

private:
    CoreLinkedList<std::any> entries_;
};

}  // namespace Core::Utils::Collections
