#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace Engine {

namespace Detail {

template <class T>
inline constexpr char kTypeTag = 0;

/// Which function a callback calls. A lambda has no name: it equals only the copies of its own callback.
struct FunctionName {
    const void* Type = nullptr;  // virtual functions of two bases can have the same bytes
    std::array<std::byte, 2 * sizeof(void*)> Bytes{};

    template <class F>
    static FunctionName Of(const F& function) {
        FunctionName name;
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            static_assert(sizeof(F) <= sizeof(name.Bytes));
            name.Type = &kTypeTag<F>;
            std::memcpy(name.Bytes.data(), &function, sizeof(F));
        }
        return name;
    }

    bool operator==(const FunctionName&) const = default;
};

struct CallbackTarget {
    LifePtr Life;                  // of a tracked owner
    const void* Shared = nullptr;  // or the address of a shared owner that is not tracked
    FunctionName Function;
};

/// What `Bind` gives: it becomes a `Callback` of any signature that its function fits.
template <class F>
struct Bound {
    CallbackTarget Target;
    F Function;
};

template <class Pointer, class Member>
struct MemberCall {
    Pointer Owner;
    Member Function;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype(((*Owner).*Function)(std::forward<Args>(args)...)) {
        return ((*Owner).*Function)(std::forward<Args>(args)...);
    }
};

template <class Pointer, class F>
struct SharingCall {
    Pointer Owner;
    F Function;

    template <class... Args>
    auto operator()(Args&&... args) -> decltype(Function(std::forward<Args>(args)...)) {
        return Function(std::forward<Args>(args)...);
    }
};

struct CallbackBody : Counted<CallbackBody> {
    virtual ~CallbackBody() = default;

    CallbackTarget Target;
};

}  // namespace Detail

/// A function with an owner, made by `Bind`, from a free function or from a lambda without captures. Calling it does
/// nothing (and gives a default value) when it is empty or its owner is gone. Main thread only.
template <class Signature>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires std::is_invocable_r_v<Result, F&, Args...>
    Callback(Detail::Bound<F> bound) : body_(new BodyOf<F>(std::move(bound))) {}

    template <class F>
        requires((std::is_pointer_v<F> || std::is_empty_v<F>) && std::is_invocable_r_v<Result, F&, Args...>)
    Callback(F function) : Callback(Detail::Bound<F>{{.Function = Detail::FunctionName::Of(function)}, function}) {}

    /// Whether a call would run.
    explicit operator bool() const { return body_ && (!body_->Target.Life || body_->Target.Life->Alive); }
    /// Whether it was never given a function, as opposed to having lost its owner.
    bool IsEmpty() const { return !body_; }

    bool IsOwnedBy(const Tracked& owner) const { return body_ && body_->Target.Life == owner.Lifetime(); }
    template <class T>
    bool IsOwnedBy(const std::shared_ptr<T>& owner) const {
        if constexpr (std::derived_from<T, Tracked>) return owner && IsOwnedBy(*owner);
        return owner && body_ && body_->Target.Shared == owner.get();
    }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = body_;  // the call may reassign or destroy this callback
        return static_cast<Body&>(*running).Call(std::forward<Args>(args)...);
    }

    /// The same function of the same owner.
    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.body_ == b.body_) return true;
        if (!a.body_ || !b.body_) return false;
        const auto &x = a.body_->Target, &y = b.body_->Target;
        return x.Function.Type && x.Function == y.Function && x.Life == y.Life && x.Shared == y.Shared;
    }

private:
    struct Body : Detail::CallbackBody {
        virtual Result Call(Args... args) = 0;
    };

    template <class F>
    struct BodyOf final : Body {
        explicit BodyOf(Detail::Bound<F>&& bound) : Function(std::move(bound.Function)) {
            this->Target = std::move(bound.Target);
        }
        Result Call(Args... args) override { return static_cast<Result>(Function(std::forward<Args>(args)...)); }

        F Function;
    };

    boost::intrusive_ptr<Detail::CallbackBody> body_;
};

/// A member function of `owner`, or a lambda that uses it; skipped once the owner is gone.
template <class T, class F>
auto Bind(const Ref<T>& owner, F function) {
    T* const object = &*owner;
    Detail::CallbackTarget target{.Life = owner.Lifetime(), .Function = Detail::FunctionName::Of(function)};
    if constexpr (std::is_member_function_pointer_v<F>) {
        return Detail::Bound<Detail::MemberCall<T*, F>>{std::move(target), {object, function}};
    } else {
        return Detail::Bound<F>{std::move(target), std::move(function)};
    }
}

template <std::derived_from<Tracked> T, class F>
auto Bind(T* owner, F function) {
    return Bind(Ref<T>(owner), std::move(function));
}

/// As above, but the callback keeps `owner` alive.
template <class T, class F>
auto Bind(std::shared_ptr<T> owner, F function) {
    Detail::CallbackTarget target{.Function = Detail::FunctionName::Of(function)};
    if constexpr (std::derived_from<T, Tracked>) {
        target.Life = owner->Lifetime();
    } else {
        target.Shared = owner.get();
    }
    using Call = std::conditional_t<std::is_member_function_pointer_v<F>, Detail::MemberCall<std::shared_ptr<T>, F>,
                                    Detail::SharingCall<std::shared_ptr<T>, F>>;
    return Detail::Bound<Call>{std::move(target), {std::move(owner), std::move(function)}};
}

/// A lambda that needs no owner because everything it captures is a value, a `Ref` or a `shared_ptr`.
template <class F>
Detail::Bound<F> Unowned(F function) {
    return {{}, std::move(function)};
}

}  // namespace Engine

using Engine::Bind;
using Engine::Callback;
using Engine::Unowned;
