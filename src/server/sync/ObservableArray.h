/*
 * Wraps a vector so that a change made through its methods ends in `Notify`, while readers get
 * const access only. The short forms of insert, removal, reverse and sort hand over to a range
 * form, which checks its bounds through `Range` before it touches an item, so a bad index throws
 * with the list unchanged and no handler called. Assigning a whole list, as the JSON converter
 * does, replaces the items without a notification and keeps the handlers already there.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/reflect/JsonReader.h"
#include "server/sync/ObservableObject.h"

namespace Core {

/// A list that reads like a vector and notifies after each change. An index outside it throws.
template <class T>
class ObservableArray : public IObservable {
public:
    using value_type = T;

    ObservableArray() = default;
    ObservableArray(std::vector<T> items) : items_(std::move(items)) {}
    ObservableArray(std::initializer_list<T> items) : items_(items) {}

    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& at(size_t index) const { return items_.at(index); }
    bool Contains(const T& item) const { return std::ranges::find(items_, item) != items_.end(); }

    void Set(size_t index, T item) {
        // `at` throws before the assignment and, unlike `Range`, refuses an index equal to size():
        // with 3 items, 3 is no slot to set.
        items_.at(index) = std::move(item);
        Notify();
    }
    void Add(T item) { Insert(size(), std::move(item)); }
    void AddRange(std::vector<T> items) { InsertRange(size(), std::move(items)); }
    void Insert(size_t index, T item) { InsertRange(index, {std::move(item)}); }
    void InsertRange(size_t index, std::vector<T> items) {
        // A range of length 0 is a place between items, so index == size() is valid and appends.
        // Empty `items` change nothing but still notify.
        items_.insert(Range(index, 0).begin(), items.begin(), items.end());
        Notify();
    }

    void Clear() { RemoveRange(0, size()); }
    void RemoveAt(size_t index) { RemoveRange(index, 1); }
    void RemoveRange(size_t index, size_t count) {
        const auto range = Range(index, count);
        items_.erase(range.begin(), range.end());
        Notify();
    }
    /// These two notify only when something went.
    bool Remove(const T& item) {
        const size_t index = std::ranges::find(items_, item) - items_.begin();
        // A search without a match stops at the end, whose distance equals size(). Otherwise only
        // the first equal item goes.
        if (index == size()) return false;
        RemoveAt(index);
        return true;
    }
    template <class Predicate>
    size_t RemoveAll(Predicate matches) {
        const size_t removed = std::erase_if(items_, matches);
        if (removed > 0) Notify();
        return removed;
    }

    void Reverse() { Reverse(0, size()); }
    void Reverse(size_t index, size_t count) {
        const auto range = Range(index, count);
        std::reverse(range.begin(), range.end());
        Notify();
    }
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        Sort(0, size(), less);
    }
    template <class Less = std::less<>>
    void Sort(size_t index, size_t count, Less less = {}) {
        const auto range = Range(index, count);
        // `std::sort` is not stable: items that `less` ranks as equal may change places.
        std::sort(range.begin(), range.end(), less);
        Notify();
    }

    /// As long as `other`, and each item is somewhere in it: the order of open slots means nothing.
    bool ContentEquals(const ObservableArray& other) const {
        return size() == other.size() &&
               std::ranges::all_of(items_, [&](const T& item) { return other.Contains(item); });
    }
    bool operator==(const ObservableArray& other) const { return ContentEquals(other); }

private:
    struct Slice {
        std::vector<T>::iterator First, Last;

        auto begin() const { return First; }
        auto end() const { return Last; }
    };

    Slice Range(size_t index, size_t count) {
        // The index is tested first, so size() - index cannot wrap below zero, and index + count,
        // which could overflow, is not needed. With 5 items, index 3 allows a count of 2 but
        // throws for 3.
        if (index > size() || count > size() - index) throw std::out_of_range("ObservableArray: no such range");
        return {items_.begin() + index, items_.begin() + index + count};
    }

    std::vector<T> items_;
};

}  // namespace Core

template <class T>
struct Engine::JsonConverter<Core::ObservableArray<T>> {
    static void Read(const JsonReader& in, Core::ObservableArray<T>& list) { list = in.As<std::vector<T>>(); }
};
