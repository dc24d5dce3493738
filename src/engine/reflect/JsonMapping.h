/*
 * Turns typed values into Json and back, picking a branch for each type at compile time. ToJson
 * starts Detail::Write, which calls itself for elements and WriteFields for described classes,
 * handing down a trail of the objects being written. FromJson wraps the value in a JsonReader,
 * whose Read passes compound shapes to helpers that call Read or As again for the parts. The order
 * of the branches matters on both sides, since an earlier match hides the later ones.
 */
#pragma once

// ToJson and FromJson. Include this in .cpp files only; a header needs no more than Json.h and Describe.h.
//
// Supported: described classes, numbers, bool, std::string, enums (written by number, read by name or number),
// optional, shared_ptr and unique_ptr (null when empty), vector and the like, array, pair ("Item1" and "Item2"; also
// read from a list of two), maps with text, number or enum keys, Json itself, and whatever has a JsonConverter.
// Lists and maps are replaced whole. On the wire, null for a field that cannot be empty counts as missing.

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/reflect/Describe.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/Shapes.h"

namespace Engine {

namespace Detail {

// Runs the hooks of the bases before that of T, so a derived hook finds its base part already
// finished.
template <class T>
void RunAfterReadHooks(T& object) {
    if constexpr (Described<T>) {
        [&]<template <class...> class List, class... Base>(List<Base...>) {
            (RunAfterReadHooks<typename Base::type>(object), ...);
        }(BasesOf<T>{});
    }
    // The tag names the exact class. A type_identity pointer of a derived class does not convert
    // to that of its base, so a hook declared for the base is not run a second time for the
    // derived class.
    if constexpr (requires(std::type_identity<T>* tag) { RunAfterRead(tag, object); }) {
        RunAfterRead(static_cast<std::type_identity<T>*>(nullptr), object);
    }
}

// The target type sets the range, so the cast cannot lose anything: 300 for a uint8_t fails as
// outside 0 to 255.
template <class T>
T ReadInteger(const JsonReader& in) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::is_signed) {
        return static_cast<T>(in.Integer(Limits::min(), Limits::max()));
    } else {
        return static_cast<T>(in.Unsigned(Limits::max()));
    }
}

template <class Enum>
Enum ReadEnum(const JsonReader& in) {
    if constexpr (DescribedEnum<Enum>) {
        if (in.Value().is_string()) {
            const std::string text = in.Text();
            if (const auto named = EnumFromName<Enum>(text)) return *named;
            // A text of digits and minus signs goes on to be read as a number, so "2" works like
            // 2. Other texts fail here with the list of names.
            if (text.find_first_not_of("-0123456789") != std::string::npos) {
                std::vector<std::string_view> names;
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
                    [&](auto enumerator) { names.push_back(enumerator.name); });
                in.Fail(fmt::format("'{}' is none of {}", text, fmt::join(names, ", ")));
            }
        }
    }
    return static_cast<Enum>(ReadInteger<std::underlying_type_t<Enum>>(in));
}

// Null empties the target even when strict. An optional is read into a copy of its old value, so
// unmentioned fields survive and a failure leaves the target alone; a pointer starts from a
// default object.
template <class T>
void ReadNullable(const JsonReader& in, T& target) {
    if (in.Value().is_null()) {
        target.reset();
    } else if constexpr (kIsA<T, std::optional>) {
        typename T::value_type value = target ? *target : typename T::value_type();
        in.Read(value);
        target = std::move(value);
    } else {
        // Always a new object: the old one may be shared.
        auto made = std::make_unique<std::remove_const_t<typename T::element_type>>();
        in.Read(*made);
        target = std::move(made);
    }
}

template <class T>
void ReadPair(const JsonReader& in, T& pair) {
    if (in.Value().is_array()) {
        const auto items = in.Items(2, 2);
        items[0].Read(pair.first);
        items[1].Read(pair.second);
        return;
    }
    in.AllowOnly({"Item1", "Item2"});
    if (const auto first = in.Find("Item1")) first->Read(pair.first);
    if (const auto second = in.Find("Item2")) second->Read(pair.second);
}

// Members() comes before clear(), so a value that is no map fails with the target intact.
template <class T>
void ReadMap(const JsonReader& in, T& map) {
    const auto members = in.Members();
    map.clear();
    for (const JsonReader& member : members) {
        const Json key = member.Key();
        // The key is read like a value of its own, which lets numbers and enum names serve as
        // keys, and a bad key reports the member's place. If an enumerator appears both by name
        // and by number, the later member reads over the same entry.
        member.Read(map[member.With(key).template As<typename T::key_type>()]);
    }
}

template <class T>
void ReadList(const JsonReader& in, T& list) {
    if constexpr (kIsArray<T>) {
        // A std::array cannot change its length, so the count must match exactly. Its elements are
        // read over the old ones, while other lists get fresh elements.
        const auto items = in.Items(list.size(), list.size());
        for (size_t i = 0; i < items.size(); ++i) items[i].Read(list[i]);
    } else {
        const auto items = in.Items();
        list.clear();
        for (const JsonReader& item : items) list.insert(list.end(), item.template As<typename T::value_type>());
    }
}

/// The objects being written, innermost first, so that a pointer back to one of them can be left out.
struct WriteTrail {
    const void* Object;
    // Needed beside the address, because an object and its first member can share one address and
    // would otherwise be mistaken for each other.
    const std::type_info* Type;
    // Null at the outermost object. The links live on the stack of the WriteFields calls still
    // running.
    const WriteTrail* Outer;
};

// An enum value without a name falls back to its number; ReadMap takes either form.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (DescribedEnum<Key>) {
        if (const std::string_view name = EnumName(key); !name.empty()) return std::string(name);
    }
    if constexpr (std::is_enum_v<Key>) {
        return fmt::to_string(static_cast<int64_t>(key));
    } else {
        return fmt::to_string(key);
    }
}

template <class T>
Json Write(const T& value, const WriteTrail* trail);

// Gives a discarded value, which the callers drop, when the object is already on the trail. If A
// points to B and B back to A, B is written without that field. An object reached twice side by
// side is not on its own trail and is written twice.
template <class T>
Json WriteFields(const T& value, const WriteTrail* outer) {
    for (const WriteTrail* step = outer; step; step = step->Outer) {
        if (step->Object == &value && *step->Type == typeid(value)) return Json::value_t::discarded;
    }
    const WriteTrail trail{&value, &typeid(value), outer};
    Json object = Json::object();
    ForEachMember<T>([&](std::string_view key, auto member) {
        if (Json field = Write(value.*member, &trail); !field.is_discarded()) {
            object[std::string(key)] = std::move(field);
        }
    });
    return object;
}

// A converter wins over the type's natural form, and described classes come before containers.
// Maps must be tested before lists, because they have a value_type and begin() as well.
template <class T>
Json Write(const T& value, const WriteTrail* trail) {
    if constexpr (requires { JsonConverter<T>::Write(value); }) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string_view(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (Nullable<T>) {
        return value ? Write(*value, trail) : Json();
    } else if constexpr (kIsA<T, std::pair>) {
        return Json::object({{"Item1", Write(value.first, trail)}, {"Item2", Write(value.second, trail)}});
    } else if constexpr (Described<T>) {
        return WriteFields(value, trail);
    } else if constexpr (MapLike<T>) {
        Json object = Json::object();
        for (const auto& [key, mapped] : value) {
            if (Json item = Write(mapped, trail); !item.is_discarded()) object[KeyText(key)] = std::move(item);
        }
        return object;
    } else {
        static_assert(ListLike<T>, "This type has no JSON form: describe it, or give it a JsonConverter.");
        Json list = Json::array();
        for (const typename T::value_type& element : value) {
            // A dropped element leaves no gap, so the list can be shorter than the container.
            // Empty pointers do stay, as null.
            if (Json item = Write(element, trail); !item.is_discarded()) list.push_back(std::move(item));
        }
        return list;
    }
}

}  // namespace Detail

template <class T>
void JsonReader::Read(T& target) const {
    using namespace Detail;
    // A class converter is asked before the null checks and so sees null itself. Converters of
    // other types, such as float, come after them, and a lenient null leaves their target as it
    // is.
    if constexpr (requires { JsonConverter<T>::Read(*this, target); } && std::is_class_v<T>) {
        JsonConverter<T>::Read(*this, target);
    } else if constexpr (std::is_same_v<T, Json>) {
        target = Value();
    } else if constexpr (Nullable<T>) {
        ReadNullable(*this, target);
    } else if (Value().is_null() && !rules_->Strict) {
        return;
    } else if constexpr (requires { JsonConverter<T>::Read(*this, target); }) {
        // Tested before the built-in number branches, so float takes its converter and not the
        // plain Number() below.
        JsonConverter<T>::Read(*this, target);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Must precede the integer branch, since bool counts as an integral type.
        target = Bool();
    } else if constexpr (std::is_integral_v<T>) {
        target = ReadInteger<T>(*this);
    } else if constexpr (std::is_floating_point_v<T>) {
        target = Number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = Text();
    } else if constexpr (std::is_enum_v<T>) {
        target = ReadEnum<T>(*this);
    } else if constexpr (kIsA<T, std::pair>) {
        ReadPair(*this, target);
    } else if constexpr (Described<T>) {
        ReadFields(target);
    } else if constexpr (MapLike<T>) {
        ReadMap(*this, target);
    } else {
        static_assert(ListLike<T>, "This type has no JSON form: describe it, or give it a JsonConverter.");
        ReadList(*this, target);
    }
}

// Starts from T(), so a lenient null read as an int gives 0.
template <class T>
T JsonReader::As() const {
    T value = T();
    Read(value);
    return value;
}

template <class T>
void JsonReader::ReadFields(T& target) const {
    static_assert(Described<T>, "This class has no field list of its own.");
    std::vector<std::string_view> keys;
    ForEachMember<T>([&](std::string_view key, auto member) {
        keys.push_back(key);
        if (const auto field = Find(key)) field->Read(target.*member);
    });
    // Checked after the known fields are read, so the target has already changed when an unknown
    // key throws. The hooks run last and see the finished fields.
    AllowOnly(keys);
    Detail::RunAfterReadHooks(target);
}

/// A member that points back at an object being written is left out.
template <class T>
Json ToJson(const T& value) {
    return Detail::Write(value, nullptr);
}

/// Reads over `target`; missing keys keep their values. Lenient unless `rules` say otherwise. Throws DataError.
template <class T>
void FromJson(const Json& json, T& target, const ReadRules& rules = {}) {
    // Values are stored as they are reached, so after a DataError the target may hold a mix of old
    // and new.
    JsonReader(json, rules).Read(target);
}

template <class T>
T FromJson(const Json& json) {
    T value = T();
    FromJson(json, value);
    return value;
}

}  // namespace Engine
