#pragma once

// How a model declares what it synchronises:
//
//     class Wallet : public BaseServerModel {
//     public:
//         Wallet();                    // { BindMembers(*this); } in a .cpp file that includes SyncBinding.h
//         SYNC_MEMBER(int64_t, Coins)  // Coins(), SetCoins(v), and the member Coins_
//         bool IsDev = false;          // read from the server, never sent
//
//         BOOST_DESCRIBE_CLASS(Wallet, (BaseServerModel), (Coins_, IsDev), (), ())
//     };
//
// Dirty flags, update fragments, change events and adoption of the server's copy follow, in the order of the list.

#include "engine/reflect/JsonReader.h"
#include "server/sync/ObservableObject.h"
#include "server/sync/SyncModel.h"

/// A type with a comma in it needs an alias.
#define SYNC_MEMBER(Type, Name)        \
    decltype(auto) Name() {            \
        return Name##_.Get();          \
    }                                  \
    const Type& Name() const {         \
        return Name##_.Get();          \
    }                                  \
    void Set##Name(Type value) {       \
        Name##_.Set(std::move(value)); \
    }                                  \
    ::Core::Synced<Type> Name##_;

namespace Core {

/// A synchronised member as its model sees it.
class SyncedMember : public Engine::Tracked {
public:
    SyncedMember() = default;
    SyncedMember(const SyncedMember&) = delete;
    SyncedMember& operator=(const SyncedMember&) = delete;

    /// From now on every assignment counts as a change and runs `action`; subscribers hear of it at the next timer
    /// pass.
    void AfterEveryAssignment(Callback<void()> action) { afterAssignment_ = std::move(action); }

protected:
    ~SyncedMember() = default;

    void OnAssigned(bool changed);

private:
    friend class SyncModel;

    /// `other` is the same member of another model.
    virtual bool Equals(const SyncedMember& other) const = 0;
    virtual void CopyFrom(const SyncedMember& other) = 0;

    SyncModel* model_ = nullptr;
    int index_ = 0;
    Callback<void()> afterAssignment_;
};

/// A value whose changes mark it dirty. An observable one may also be changed in place, and never moves: a new value,
/// the server's included, is copied into it.
template <class T>
class Synced final : public SyncedMember {
public:
    Synced() {
        if constexpr (kObservable) ObservableObject::Create(value_, Bind(this, [this] { OnAssigned(true); }));
    }

    const T& Get() const { return value_; }
    std::conditional_t<std::derived_from<T, IObservable>, T&, const T&> Get() { return value_; }

    void Set(T value) {
        const bool changed = !(value == value_);
        value_ = std::move(value);
        OnAssigned(changed);
    }

    /// Stores a value that the server knows already, so nothing becomes dirty.
    void Load(T value) { value_ = std::move(value); }

private:
    static constexpr bool kObservable = std::derived_from<T, IObservable>;

    bool Equals(const SyncedMember& other) const override { return static_cast<const Synced&>(other).value_ == value_; }
    void CopyFrom(const SyncedMember& other) override { Set(static_cast<const Synced&>(other).value_); }

    T value_{};
};

}  // namespace Core

namespace Engine {

template <class T>
Json ToJson(const T& value);

template <class T>
struct JsonConverter<Core::Synced<T>> {
    static void Read(const JsonReader& in, Core::Synced<T>& member) {
        T value = std::as_const(member).Get();
        in.Read(value);
        member.Load(std::move(value));
    }
    static auto Write(const Core::Synced<T>& member) { return ToJson(member.Get()); }
};

}  // namespace Engine
