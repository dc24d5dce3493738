#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace Engine {

class Tracked;

namespace Detail {

/// Handles, callbacks and routines belong to the main thread, so their counts need no atomics.
template <class T>
using Counted = boost::intrusive_ref_counter<T, boost::thread_unsafe_counter>;

/// What is known of a tracked object; it outlives the object for as long as anything refers to it.
struct Life : Counted<Life> {
    Tracked* Object = nullptr;  // null once the memory has gone
    bool Alive = true;
};

using LifePtr = boost::intrusive_ptr<Life>;

[[noreturn]] void ThrowBadRef(bool empty);

}  // namespace Detail

/// The base of whatever a `Ref` may point at or a `Callback` may belong to: scene objects and components, and any
/// plain class that hands out callbacks to itself.
class Tracked {
public:
    bool IsAlive() const { return life_->Alive; }
    const Detail::LifePtr& Lifetime() const { return life_; }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}  // a copy is somebody else
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

    /// From now on handles test false and callbacks are skipped, although the memory is still there.
    void MarkDead() { life_->Alive = false; }

private:
    Detail::LifePtr life_;
};

/// A weak handle. It tests false once its object is destroyed; `->` still works until the end of that frame, and
/// throws afterwards or when the handle is empty. `T` may be incomplete, or an interface of the tracked class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : object_(object), life_(object ? object->Lifetime() : nullptr) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : object_(other.Memory()), life_(other.life_) {}

    /// A handle to `part`, which lives as long as `whole`.
    Ref(T* part, const Tracked& whole) : object_(part), life_(part ? whole.Lifetime() : nullptr) {}

    explicit operator bool() const { return life_ && life_->Alive; }

    /// The object while it is alive, else null. Not to be kept past the current call.
    T* Get() const { return *this ? object_ : nullptr; }

    T* operator->() const {
        if (!life_ || !life_->Object) Detail::ThrowBadRef(!life_);
        return object_;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`; empty when it is dead or no `U`.
    template <class U>
    Ref<U> As() const {
        return *this ? Ref<U>(dynamic_cast<U*>(object_), *life_->Object) : nullptr;
    }

    const Detail::LifePtr& Lifetime() const { return life_; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.life_;
    }
    bool operator==(const Tracked* object) const { return object ? life_ == object->Lifetime() : !*this; }

private:
    template <class>
    friend class Ref;

    T* Memory() const { return life_ && life_->Object ? object_ : nullptr; }

    T* object_ = nullptr;
    Detail::LifePtr life_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Lifetime().get()); }
};

using Engine::Ref;
