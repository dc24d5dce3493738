/*
 * Keeps component classes by name and by type, keeps makers for other classes, and reaches a
 * component's fields and operations by name. `byName_` owns the class entries and `byType_` points
 * into it, which works because a map's nodes stay in place when others are added. A failed lookup
 * gives null or false, while a second class under a taken name throws.
 */
#include "engine/reflect/ClassTable.h"

#include <algorithm>
#include <stdexcept>

#include <boost/core/demangle.hpp>

namespace Engine {

const Operation* ComponentClass::FindOperation(std::string_view name) const {
    // The first match wins, so a class's operation hides one of the same name in its base.
    const auto found = std::ranges::find(Operations, name, &Operation::Name);
    return found == Operations.end() ? nullptr : &*found;
}

const ComponentClass* ClassTable::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &found->second;
}

const ComponentClass* ClassTable::Find(const Component& component) const {
    // `typeid` of a reference gives the object's real class, so a derived class that was not added
    // is not found as its base.
    const auto found = byType_.find(typeid(component));
    return found == byType_.end() ? nullptr : found->second;
}

std::string ClassTable::NameOf(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searches back from the first '<', so that colons in template arguments do not count:
    // "A::B<C::D>" gives "B<C::D>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == name.npos ? name : name.substr(colon + 1);
}

void ClassTable::AddClass(const std::type_info& type, ComponentClass added) {
    // Adding a type again keeps its first entry, even if the new name differs.
    if (byType_.contains(type)) return;
    const std::string name = added.Name;
    const auto [entry, isNew] = byName_.try_emplace(name, std::move(added));
    if (!isNew) throw std::logic_error(fmt::format("two component classes are called {}", name));
    byType_.emplace(type, &entry->second);
}

void ClassTable::AddMaker(const std::type_info& base, const std::string& name, Maker make) {
    // Unlike a component class, a later maker of the same base and name replaces the earlier one.
    makers_[{base, name}] = make;
}

void* ClassTable::Make(const std::type_info& base, std::string_view name) const {
    const auto found = makers_.find({base, std::string(name)});
    return found == makers_.end() ? nullptr : found->second();
}

Ref<Component> FindComponent(const SceneObject& object, std::string_view className, int nth) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const ComponentClass* const type = Service<ClassTable>().Find(component);
        // `nth` drops only on a match: for 2, the first match leaves 1 and the second reaches 0.
        if (type && type->Name == className && --nth == 0) return &component;
    }
    return nullptr;
}

bool SetField(Component& component, std::string_view field, const Json& value) {
    const ComponentClass* const type = Service<ClassTable>().Find(component);
    if (!type || std::ranges::find(type->Fields, field) == type->Fields.end()) return false;

    const Json fields = Json::object({{field, value}});
    const ReadRules rules{.Place = type->Name};
    type->Read(JsonReader(fields, rules), component);
    component.SetEnabled(component.IsEnabled());  // the switch is a field too, and its hooks must follow it
    return true;
}

bool CallOperation(Component& component, std::string_view name) {
    const ComponentClass* const type = Service<ClassTable>().Find(component);
    const Operation* const operation = type ? type->FindOperation(name) : nullptr;
    // An operation with a parameter is refused, as the empty argument passed below would fail its
    // cast.
    if (!operation || operation->ReadArgument) return false;
    operation->Call(component, {});
    return true;
}

}  // namespace Engine
