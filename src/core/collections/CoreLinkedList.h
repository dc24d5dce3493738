#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Core::Utils::Collections {

/// A walk met more or fewer entries than the list's length promises.
class CollectionModified : public std::logic_error {
public:
    CollectionModified() : logic_error("Collection was modified; enumeration operation may not execute.") {}
};

/// What the doubly linked lists share. They grow at the front, so position 0 holds the value added last. A position
/// outside the list throws `std::out_of_range`.
template <class T>
class LinkedListBase {
    struct ListEntry {
        T Data;
        // Shared, and kept after unlinking, so that an enumeration can go on from an entry that was removed under it.
        std::shared_ptr<ListEntry> Next;
        ListEntry* Prev = nullptr;
    };

public:
    /// Gives as many values as the list's length at each step, starting from the front as it was when made.
    class Enumerator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Enumerator(const LinkedListBase& source) : source_(&source), pointer_(source.head_) {}

        const T& operator*() const { return Expect(pointer_.get()).Data; }
        Enumerator& operator++() {
            pointer_ = Expect(pointer_.get()).Next;
            ++index_;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index_ >= source_->length_; }

    private:
        const LinkedListBase* source_;
        std::shared_ptr<ListEntry> pointer_;
        int index_ = 0;
    };

    LinkedListBase() = default;
    LinkedListBase(const LinkedListBase&) = delete;
    LinkedListBase& operator=(const LinkedListBase&) = delete;

    int Length() const { return length_; }
    T& operator[](int index) { return EntryAt(index).Data; }
    const T& operator[](int index) const { return EntryAt(index).Data; }

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// The position of the first value that `matches`, or -1.
    int IndexWhere(const auto& matches) const {
        const ListEntry* entry = head_.get();
        for (int index = 0; index < length_; ++index, entry = entry->Next.get()) {
            if (matches(Expect(entry).Data)) return index;
        }
        if (entry && length_ > 0) throw CollectionModified();
        return -1;
    }
    int IndexOf(const T& value) const {
        return IndexWhere([&](const T& each) { return each == value; });
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    /// The first equal value, if there is one.
    void Remove(const T& value) {
        if (const int index = IndexOf(value); index >= 0) RemoveAt(index);
    }
    /// An empty list ignores any position.
    void RemoveAt(int index) {
        if (length_ == 0) return;
        ListEntry& entry = EntryAt(index);
        --length_;
        if (entry.Next) entry.Next->Prev = entry.Prev;
        (entry.Prev ? entry.Prev->Next : head_) = std::shared_ptr(entry.Next);
    }

    /// Lets go of the entries but not of the length; the list is not to be used afterwards.
    void Dispose() {
        // One by one: left to their destructors, a long chain would exhaust the stack.
        while (head_) head_ = std::exchange(head_->Next, nullptr);
    }

protected:
    ~LinkedListBase() { Dispose(); }

    void AddFront(T value) {
        head_ = std::make_shared<ListEntry>(ListEntry{std::move(value), head_});
        if (head_->Next) head_->Next->Prev = head_.get();
        ++length_;
    }

    void SetLength(int length) { length_ = head_ ? length : 0; }

private:
    template <class Entry>
    static Entry& Expect(Entry* entry) {
        if (!entry) throw CollectionModified();
        return *entry;
    }

    ListEntry& EntryAt(int index) const {
        if (index < 0 || index >= length_) throw std::out_of_range("Index was outside the bounds of the array.");
        ListEntry* entry = head_.get();
        for (; index > 0; --index) entry = Expect(entry).Next.get();
        return Expect(entry);
    }

    std::shared_ptr<ListEntry> head_;
    int length_ = 0;
};

template <class T>
class CoreLinkedList final : public LinkedListBase<T> {
public:
    void Add(T value) { this->AddFront(std::move(value)); }
    void AddRange(const auto& values) {
        for (const auto& value : values) Add(value);
    }

    /// Overrides the length of a list that has entries, and touches none of them.
    void Repair(int count) { this->SetLength(count); }
};

/// Skips a value that it already holds. Writing by position makes no such test.
template <class T>
class UniqLinkedList final : public LinkedListBase<T> {
public:
    void Add(T value) {
        if (!this->Contains(value)) this->AddFront(std::move(value));
    }
    void AddRange(const auto& values) {
        for (const auto& value : values) Add(value);
    }
};

}  // namespace Core::Utils::Collections
