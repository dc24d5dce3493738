#pragma once

// What a header needs to declare a class's field list. The one list serves JSON, scene files and copies:
//
//     BOOST_DESCRIBE_CLASS(Balance, (Model), (SlotId, FreespinsCount), (), (reels_))
//     ENGINE_JSON_KEYS(Balance, {"FreespinsCount", "FreespinCount"})
//     ENGINE_AFTER_READ(Balance, RebuildMasks)
//
// A member `reels_` has the key "Reels". Member functions in the list are the operations that a scene may call.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

/// Inside a class: the fields whose key is not their name, as {"Name", "key"} pairs.
#define ENGINE_JSON_KEYS(Class, ...)                                                   \
    [[maybe_unused]] friend constexpr auto RenamedKeysOf(std::type_identity<Class>*) { \
        return std::to_array<::Engine::RenamedKey>({__VA_ARGS__});                     \
    }

/// Inside a class: names the member function to call once its fields have been read. A base's hook runs first.
#define ENGINE_AFTER_READ(Class, Function)                                               \
    [[maybe_unused]] friend void RunAfterRead(std::type_identity<Class>*, Class& self) { \
        self.Function();                                                                 \
    }

namespace Engine {

struct RenamedKey {
    std::string_view Name;
    std::string_view Key;
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// The enumerator's name; empty for a value that has none.
template <DescribedEnum Enum>
std::string_view EnumName(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

template <DescribedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    Enum value{};
    if (!boost::describe::enum_from_string(std::string(name).c_str(), value)) return std::nullopt;
    return value;
}

namespace Detail {

template <class Member>
inline constexpr auto kPublicName = [] {
    constexpr std::string_view name = Member::name;
    constexpr bool isPrivate = name.ends_with('_');
    std::array<char, name.size() - isPrivate> letters{};
    name.copy(letters.data(), letters.size());
    if (isPrivate && name[0] >= 'a' && name[0] <= 'z') letters[0] += 'A' - 'a';
    return letters;
}();

template <class Class, class Member>
consteval std::string_view KeyOf() {
    const std::string_view name(kPublicName<Member>.data(), kPublicName<Member>.size());
    if constexpr (requires(std::type_identity<Class>* tag) { RenamedKeysOf(tag); }) {
        for (const RenamedKey& renamed : RenamedKeysOf(static_cast<std::type_identity<Class>*>(nullptr))) {
            if (renamed.Name == name || renamed.Name == Member::name) return renamed.Key;
        }
    }
    return name;
}

template <class T>
using BasesOf = boost::describe::describe_bases<T, boost::describe::mod_public>;

template <class T>
using OwnFieldsOf = boost::describe::describe_members<T, boost::describe::mod_any_access>;

}  // namespace Detail

/// Calls `visit(key, pointerToMember)` for each listed field of `T`, those of its bases first.
template <class T, class Visitor>
void ForEachMember(Visitor&& visit) {
    if constexpr (Described<T>) {
        [&]<template <class...> class List, class... Base>(List<Base...>) {
            (ForEachMember<typename Base::type>(visit), ...);
        }(Detail::BasesOf<T>{});
        [&]<template <class...> class List, class... Member>(List<Member...>) {
            (visit(Detail::KeyOf<T, Member>(), Member::pointer), ...);
        }(Detail::OwnFieldsOf<T>{});
    }
}

/// Calls `visit(key, field)` for each listed field of `object`, those of its bases first.
template <class T, class Visitor>
void ForEachField(T& object, Visitor&& visit) {
    ForEachMember<std::remove_const_t<T>>([&](std::string_view key, auto member) { visit(key, object.*member); });
}

}  // namespace Engine
