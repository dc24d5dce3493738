/*
 * Reads the operations written in a scene file and calls them later. Reading resolves each name to
 * a target and an operation, checks whether an argument is due, and stores all of it as one call,
 * so a wrong name fails on reading and not on the click. `Invoke` uses only what was stored, and
 * `Relink` moves targets and arguments over to a copied tree.
 */
#include "engine/reflect/CallList.h"

#include "engine/reflect/ClassTable.h"

namespace Engine {
namespace {

constexpr std::string_view kPassedValue = "<value>";

// Built in, because the class table describes components and not objects. The relink function does
// nothing, as a bool holds no reference, but it must exist: `CallList::Relink` calls it for any
// bound argument.
constexpr Operation kSetActive{
    .Name = "SetActive",
    .Call = [](Tracked& object,
               const std::any& on) { static_cast<SceneObject&>(object).SetActive(any_cast<bool>(on)); },
    .ReadArgument = [](const JsonReader& in) -> std::any { return in.Bool(); },
    .RelinkArgument = [](std::any&, const CopyMap&) {},
};

struct Binding {
    Tracked* Target = nullptr;
    const Engine::Operation* Operation = nullptr;
};

Binding FindOn(Component& component, std::string_view name) {
    const ComponentClass* const type = Service<ClassTable>().Find(component);
    return {&component, type ? type->FindOperation(name) : nullptr};
}

Binding FindOn(SceneObject& object, std::string_view name) {
    // Comes before the components, so a bare "SetActive" means the first object in the lineage.
    if (name == kSetActive.Name) return {&object, &kSetActive};
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const Binding found = FindOn(object.ComponentAt(i), name); found.Operation) return found;
    }
    return {};
}

/// "Target.Operation", or "Operation" alone for the nearest object, from this one upwards, that has it.
Binding Resolve(const JsonReader& in, std::string_view call) {
    const ContentScope& scope = ContentScope::Of(in);
    // Splits at the last dot: "Panel.Slider.SetValue" looks for "SetValue" on "Panel.Slider".
    if (const size_t dot = call.rfind('.'); dot != call.npos) {
        const ContentScope::Target target = scope.Resolve(in, call.substr(0, dot));
        const std::string_view name = call.substr(dot + 1);
        return target.Component ? FindOn(*target.Component, name) : FindOn(*target.Object, name);
    }
    for (SceneObject* object : scope.Lineage()) {
        if (const Binding found = FindOn(*object, call); found.Operation) return found;
    }
    return {};
}

}  // namespace

void CallList::Invoke(const std::any& value) const {
    // Walks a copy, so that an operation may clear or refill this very list.
    for (const Call& call : std::vector(calls_)) {
        if (call.Target) call.Operation.Call(*call.Target, call.Argument.has_value() ? call.Argument : value);
    }
}

void CallList::Relink(const CopyMap& copies) {
    for (Call& call : calls_) {
        copies.Relink(call.Target);
        // A call that passes the value on has an empty argument, and casting that would throw.
        if (call.Argument.has_value()) call.Operation.RelinkArgument(call.Argument, copies);
    }
}

void CallList::Add(const JsonReader& in, std::string_view call, const JsonReader* argument) {
    const auto [target, operation] = Resolve(in, call);
    if (!operation) in.Fail(fmt::format("'{}': no component there lists this operation", call));
    if (operation->ReadArgument && !argument) in.Fail(fmt::format("'{}' needs an argument", call));
    if (!operation->ReadArgument && argument) in.Fail(fmt::format("'{}' takes no argument", call));

    // For `<value>` the argument stays empty, which tells `Invoke` to hand over its own value.
    const bool isBound = argument && argument->Value() != kPassedValue;
    calls_.push_back({target, *operation, isBound ? operation->ReadArgument(*argument) : std::any()});
}

void JsonConverter<CallList>::Read(const JsonReader& in, CallList& list) {
    list.Clear();
    if (in.Value().is_null()) return;
    // A lone item counts as a list of one.
    for (const JsonReader& item : in.Value().is_array() ? in.Items() : std::vector{in}) {
        if (!item.Value().is_object()) {
            list.Add(item, item.Text(), nullptr);
            continue;
        }
        // One object may hold several calls, each key an operation and its value the argument.
        for (const JsonReader& call : item.Members()) list.Add(item, call.Key(), &call);
    }
}

}  // namespace Engine
