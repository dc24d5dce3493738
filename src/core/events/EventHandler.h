#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Callback.h"

namespace Core {

namespace Detail {

/// The one argument of a function, without reference or const; void when it takes none.
template <class F>
struct ArgumentOf : ArgumentOf<decltype(&F::operator())> {};

template <class R>
struct ArgumentOf<R()> : std::type_identity<void> {};
template <class R, class A>
struct ArgumentOf<R(A)> : std::remove_cvref<A> {};

template <class R, class... A>
struct ArgumentOf<R (*)(A...)> : ArgumentOf<R(A...)> {};
template <class R, class C, class... A>
struct ArgumentOf<R (C::*)(A...)> : ArgumentOf<R(A...)> {};
template <class R, class C, class... A>
struct ArgumentOf<R (C::*)(A...) const> : ArgumentOf<R(A...)> {};

template <class F>
struct ArgumentOf<Engine::Detail::Bound<F>> : ArgumentOf<F> {};
template <class Owner, class F>
struct ArgumentOf<Engine::Detail::MemberCall<Owner, F>> : ArgumentOf<F> {};
template <class Owner, class F>
struct ArgumentOf<Engine::Detail::SharingCall<Owner, F>> : ArgumentOf<F> {};

}  // namespace Detail

/// A listener of the event hub: a callback with no argument or one, whose type is found from the function given.
/// Take text as `const std::string&`.
class EventHandler {
public:
    template <class F>
        requires(!std::same_as<F, EventHandler>)
    EventHandler(F function)
        : body_(std::make_shared<BodyOf<typename Detail::ArgumentOf<F>::type>>(std::move(function))) {}

    /// `typeid(void)` for a handler without an argument.
    const std::type_info& ArgumentType() const { return body_->ArgumentType(); }

    /// Whether a call would run.
    explicit operator bool() const { return body_->IsLive(); }

    /// `argument` points at a value of `ArgumentType()`.
    void operator()(const void* argument) const { body_->Call(argument); }

    bool operator==(const EventHandler& other) const {
        return ArgumentType() == other.ArgumentType() && body_->Equals(*other.body_);
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual const std::type_info& ArgumentType() const = 0;
        virtual bool IsLive() const = 0;
        virtual bool Equals(const Body& sameType) const = 0;
        virtual void Call(const void* argument) const = 0;
    };

    template <class T>
    static auto CallbackFor() {
        if constexpr (std::is_void_v<T>) {
            return Callback<void()>();
        } else {
            return Callback<void(const T&)>();
        }
    }

    template <class T>
    struct BodyOf final : Body {
        using Typed = decltype(CallbackFor<T>());

        explicit BodyOf(Typed function) : Function(std::move(function)) {}

        const std::type_info& ArgumentType() const override { return typeid(T); }
        bool IsLive() const override { return bool(Function); }
        bool Equals(const Body& sameType) const override {
            return Function == static_cast<const BodyOf&>(sameType).Function;
        }
        void Call([[maybe_unused]] const void* argument) const override {
            if constexpr (std::is_void_v<T>) {
                Function();
            } else {
                Function(*static_cast<const T*>(argument));
            }
        }

        Typed Function;
    };

    std::shared_ptr<const Body> body_;
};

}  // namespace Core
