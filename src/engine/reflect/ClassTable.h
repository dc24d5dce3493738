#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Service.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentScope.h"
#include "engine/reflect/CallList.h"
#include "engine/reflect/CopyMap.h"
#include "engine/reflect/JsonMapping.h"

namespace Engine {

/// What the engine can do with a component class that it knows by name.
struct ComponentClass {
    std::string Name;
    std::unique_ptr<Component> (*Make)();
    void (*Read)(const JsonReader& in, Component& component);
    void (*Copy)(const Component& from, Component& to, const CopyMap& copies);
    std::vector<std::string_view> Fields;
    std::vector<Operation> Operations;  // a class's own before its bases'

    const Operation* FindOperation(std::string_view name) const;
};

/// The service that holds every class that is made by name: nothing else can come out of a scene file or an answer of
/// the server. Each area fills it in its <Area>Classes.cpp.
class ClassTable {
public:
    /// Lets scene files name a component class, and `Instantiate` copy it. The classes that its `Ref` and `Asset`
    /// fields point at must be complete here. The name is the class's own, without namespaces, unless one is given.
    template <std::derived_from<Component> T>
    void Add(std::string name = {});

    /// Lets `Make<Base>` make a class that is no component.
    template <class Base, std::derived_from<Base> T>
    void AddAs(std::string name = {}) {
        AddMaker(typeid(Base), name.empty() ? NameOf(typeid(T)) : name,
                 []() -> void* { return static_cast<Base*>(new T()); });
    }

    /// Null when no class of that name was added as a `Base`.
    template <class Base>
    std::unique_ptr<Base> Make(std::string_view name) const {
        return std::unique_ptr<Base>(static_cast<Base*>(Make(typeid(Base), name)));
    }

    const ComponentClass* Find(std::string_view name) const;
    const ComponentClass* Find(const Component& component) const;

    /// The class's name without its namespaces.
    static std::string NameOf(const std::type_info& type);

private:
    using Maker = void* (*)();

    void AddClass(const std::type_info& type, ComponentClass added);
    void AddMaker(const std::type_info& base, const std::string& name, Maker make);
    void* Make(const std::type_info& base, std::string_view name) const;

    std::map<std::string, ComponentClass, std::less<>> byName_;
    std::unordered_map<std::type_index, const ComponentClass*> byType_;
    std::map<std::pair<std::type_index, std::string>, Maker> makers_;
};

/// The `nth` component of `object` (from 1) whose own class has that name; a base class's name does not match.
Ref<Component> FindComponent(const SceneObject& object, std::string_view className, int nth = 1);

/// Sets a listed field, converting between numbers, booleans and text. False when the class has no such field; throws
/// DataError when the value does not fit.
bool SetField(Component& component, std::string_view field, const Json& value);

/// Calls a listed operation that takes no argument. False when the class has none of that name.
bool CallOperation(Component& component, std::string_view name);

namespace Detail {

template <class Result, class Class, class... Args>
boost::mp11::mp_list<std::decay_t<Args>...> ParametersOf(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
boost::mp11::mp_list<std::decay_t<Args>...> ParametersOf(Result (Class::*)(Args...) const);

template <class Class, class Function, class... Args>
Operation MakeOperation(boost::mp11::mp_list<Args...>) {
    static_assert(sizeof...(Args) <= 1, "An operation takes no argument or one.");
    Operation operation{.Name = Function::name};
    operation.Call = [](Tracked& target, [[maybe_unused]] const std::any& argument) {
        auto& component = static_cast<Component&>(target);
        const auto call = [&] {
            return (dynamic_cast<Class&>(component).*Function::pointer)(std::any_cast<const Args&>(argument)...);
        };
        if constexpr (std::is_same_v<decltype(call()), Routine>) {
            component.StartRoutine(call());
        } else {
            static_cast<void>(call());
        }
    };
    if constexpr (sizeof...(Args) == 1) {
        using Argument = boost::mp11::mp_first<boost::mp11::mp_list<Args...>>;
        operation.ReadArgument = [](const JsonReader& in) -> std::any { return in.As<Argument>(); };
        operation.RelinkArgument = [](std::any& argument, const CopyMap& copies) {
            copies.Relink(std::any_cast<Argument&>(argument));
        };
    }
    return operation;
}

template <class T>
void CollectOperations(std::vector<Operation>& operations) {
    if constexpr (Described<T>) {
        using namespace boost::describe;
        [&]<template <class...> class List, class... Function>(List<Function...>) {
            (operations.push_back(MakeOperation<T, Function>(decltype(ParametersOf(Function::pointer)){})), ...);
        }(describe_members < T, mod_any_access | mod_function > {});
        [&]<template <class...> class List, class... Base>(List<Base...>) {
            (CollectOperations<typename Base::type>(operations), ...);
        }(BasesOf<T>{});
    }
}

template <class T>
void CopyFields(const Component& from, Component& to, const CopyMap& copies) {
    T& copy = static_cast<T&>(to);
    ForEachMember<T>([&](std::string_view, auto member) {
        auto value = static_cast<const T&>(from).*member;  // an ordered map can be copied, but only moved into
        copy.*member = std::move(value);
        copies.Relink(copy.*member);
    });
    RunAfterReadHooks(copy);
}

/// A base without a list would hide the fields of every class above it.
template <class T>
constexpr bool ListsItsBases() {
    if constexpr (std::is_same_v<T, Component>) {
        return true;
    } else if constexpr (Described<T>) {
        return []<template <class...> class List, class... Base>(List<Base...>) {
            return (ListsItsBases<typename Base::type>() || ...);
        }(BasesOf<T>{});
    }
    return false;
}

}  // namespace Detail

template <std::derived_from<Component> T>
void ClassTable::Add(std::string name) {
    static_assert(Detail::ListsItsBases<T>(),
                  "This class, and each between it and Component, needs a BOOST_DESCRIBE_CLASS that names its base.");
    ComponentClass added{
        .Name = name.empty() ? NameOf(typeid(T)) : std::move(name),
        .Make = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); },
        .Read = [](const JsonReader& in, Component& component) { in.ReadFields(static_cast<T&>(component)); },
        .Copy = Detail::CopyFields<T>,
    };
    ForEachMember<T>([&](std::string_view key, auto) { added.Fields.push_back(key); });
    Detail::CollectOperations<T>(added.Operations);
    AddClass(typeid(T), std::move(added));
}

}  // namespace Engine
