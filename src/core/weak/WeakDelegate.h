#pragma once

#include <any>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include <boost/core/demangle.hpp>

#include "engine/base/Callback.h"

namespace Core {

/// Holds a callback of any signature, always strongly, and calls it with arguments that are checked only then.
class WeakDelegate {
public:
    template <class... Args>
    WeakDelegate(Callback<void(Args...)> callback)
        : hardLinked_(std::move(callback)), kind_(&Kind::Of<Args...>::kOperations) {}

    bool IsWeak() const { return false; }
    bool IsAlive() const { return true; }

    /// The `Callback` itself.
    const std::any& Delegate() const { return hardLinked_; }
    /// Whether its first parameter is a `T`.
    template <class T>
    bool TakesFirst() const {
        return kind_->FirstParameter == typeid(T);
    }

    /// Each argument must have exactly its parameter's type, unless that is `std::any`. Throws when they do not fit.
    void Invoke(std::span<const std::any> args) const { kind_->Invoke(hardLinked_, args); }

    std::string ToString() const { return boost::core::demangle(hardLinked_.type().name()); }

    friend bool operator==(const WeakDelegate& a, const WeakDelegate& b) {
        return a.kind_ == b.kind_ && a.kind_->Equal(a.hardLinked_, b.hardLinked_);
    }

private:
    /// What differs from one signature to the next.
    struct Kind {
        const std::type_info& FirstParameter;
        bool (*Equal)(const std::any&, const std::any&);
        void (*Invoke)(const std::any&, std::span<const std::any>);

        template <class... Args>
        struct Of;
    };

    std::any hardLinked_;
    const Kind* kind_;
};

template <class... Args>
struct WeakDelegate::Kind::Of {
    static const auto& Held(const std::any& callback) {
        return std::any_cast<const Callback<void(Args...)>&>(callback);
    }

    static bool Equal(const std::any& a, const std::any& b) { return Held(a) == Held(b); }

    template <class Parameter>
    static const Parameter& Fit(const std::any& argument) {
        if constexpr (std::is_same_v<Parameter, std::any>) {
            return argument;
        } else {
            return std::any_cast<const Parameter&>(argument);
        }
    }

    static void Invoke(const std::any& callback, std::span<const std::any> args) {
        if (args.size() != sizeof...(Args)) throw std::invalid_argument("The number of arguments does not fit");
        [&]<size_t... I>(std::index_sequence<I...>) {
            Held(callback)(Fit<std::remove_cvref_t<Args>>(args[I])...);
        }(std::index_sequence_for<Args...>());
    }

    static constexpr Kind kOperations{typeid(std::tuple_element_t<0, std::tuple<Args..., void>>), Equal, Invoke};
};

}  // namespace Core
