#pragma once

#include "engine/base/Event.h"

namespace Core {

/// A value that tells its owner about every change made inside it. The handlers belong to the place, not to the value:
/// a copy starts without any, and assigning to one keeps its own.
class IObservable {
public:
    Event<> OnModify;

    void ClearOnModify() { OnModify.Clear(); }

protected:
    IObservable() = default;
    IObservable(const IObservable&) {}
    IObservable& operator=(const IObservable&) { return *this; }
    ~IObservable() = default;

    void Notify() const { OnModify.Raise(); }
};

/// The base of a record whose setters call `Notify`. It defines its own `==`.
class ObservableObject : public IObservable {
public:
    /// Makes `onModify`, if there is one, the only handler of an observable record, list or dictionary.
    template <std::derived_from<IObservable> T>
    static T& Create(T& observable, Callback<void()> onModify) {
        if (!onModify) return observable;
        observable.ClearOnModify();
        observable.OnModify.Add(std::move(onModify));
        return observable;
    }

protected:
    /// The whole of a setter: it notifies even when the value stays the same.
    template <class T>
    void Change(T& member, T value) {
        member = std::move(value);
        Notify();
    }
};

}  // namespace Core
