/*
 * Resolves the references written in content to objects and components. A reference is a path,
 * optionally followed by ':' and a component, as in "Panel/Title:Label#2". A leading '$' names a
 * template, '/' starts at the root, and a first step of '.' or '..' starts at the object itself;
 * any other first step is searched for by name, nearest first. Whatever cannot be resolved ends in
 * the reader's Fail, and the code after each such call relies on its not returning.
 */
#include "engine/content/ContentScope.h"

#include "engine/base/FromChars.h"
#include "engine/content/Package.h"
#include "engine/reflect/ClassTable.h"

namespace Engine {
namespace {

/// What comes before and after the first `separator`; the second is empty when there is none.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    // "a/b/c" gives "a" and "b/c"; "a/" gives the same as "a".
    const size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

void CollectNamed(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (child.Name() == name) found.push_back(&child);
        CollectNamed(child, name, found);
    }
}

/// The child of that name, or else the only object of that name further down; null when there is none.
SceneObject* FindBelow(const JsonReader& in, const SceneObject& parent, std::string_view name) {
    // A direct child wins even if deeper objects share its name. Only when there is none must the
    // name be unique further down.
    if (const Ref<SceneObject> child = parent.FindChild(name)) return child.Get();
    std::vector<SceneObject*> found;
    CollectNamed(parent, name, found);
    if (found.size() > 1) in.Fail(fmt::format("'{}' could be {} or {}", name, found[0]->Path(), found[1]->Path()));
    return found.empty() ? nullptr : found.front();
}

SceneObject& ChildOf(const JsonReader& in, const SceneObject& parent, std::string_view path) {
    const Ref<SceneObject> child = parent.FindChild(path);
    if (!child) in.Fail(fmt::format("{} has no child '{}'", parent.Path(), path));
    return *child;
}

}  // namespace

const ContentScope& ContentScope::Of(const JsonReader& in) {
    if (!in.Rules().Scope) in.Fail("only content can refer to objects");
    return *in.Rules().Scope;
}

std::vector<SceneObject*> ContentScope::Lineage() const {
    std::vector<SceneObject*> lineage;
    // Runs from the object up to the file's root and stops there, so objects above the root are
    // never searched. Without an object the list is empty.
    for (SceneObject* object = self_; object; object = object == root_ ? nullptr : object->Parent().Get()) {
        lineage.push_back(object);
    }
    return lineage;
}

ContentScope::Target ContentScope::Resolve(const JsonReader& in, std::string_view reference) const {
    const auto [path, className] = SplitAt(reference, ':');
    SceneObject& object = ResolveObject(in, path);
    // A bare path names no component, which leaves ReadComponent free to choose one that fits.
    if (className.empty()) return {&object};

    const ComponentKey key = ComponentKey::Parse(in, className);
    const Ref<Component> component = FindComponent(object, key.Class, key.Nth);
    if (!component) in.Fail(fmt::format("'{}' has no {}", path, className));
    return {&object, component.Get()};
}

SceneObject& ContentScope::Template(const JsonReader& in, std::string_view name) const {
    const Ref<SceneObject> found = home_->FindTemplate(name);
    if (!found) in.Fail(fmt::format("there is no template '{}'", name));
    return *found;
}

// Only the first step may lie at any depth; the rest is looked up from the object found, so
// "Panel/Title" finds Panel anywhere below and then Title from there.
SceneObject& ContentScope::Below(const JsonReader& in, SceneObject& object, std::string_view path) {
    const auto [first, rest] = SplitAt(path, '/');
    SceneObject* const start = FindBelow(in, object, first);
    if (!start) in.Fail(fmt::format("there is no '{}' below {}", first, object.Path()));
    return rest.empty() ? *start : ChildOf(in, *start, rest);
}

SceneObject& ContentScope::ResolveObject(const JsonReader& in, std::string_view path) const {
    if (path.starts_with('$')) return Template(in, path.substr(1));
    // Templates are dealt with above because they need no starting object; every path below this
    // line does.
    if (!self_) in.Fail("data can refer to templates only, as $Name");
    if (path.starts_with('/')) return Walk(in, *root_, path.substr(1));

    const auto [first, rest] = SplitAt(path, '/');
    if (first == "." || first == "..") return Walk(in, *self_, path);
    return Walk(in, Nearest(in, first), rest);
}

// The file's top is never found by its name, which changes when the template is used inside another file.
SceneObject& ContentScope::Nearest(const JsonReader& in, std::string_view name) const {
    // Searches below the object itself, then below its parent, and so on up to the root, so the
    // closest level with a match wins. A level with two deeper matches fails at once instead of
    // passing the search upwards.
    for (const SceneObject* object : Lineage()) {
        if (SceneObject* const found = FindBelow(in, *object, name)) return *found;
    }
    in.Fail(fmt::format("there is no object '{}'", name));
}

// Takes one step and calls itself with the rest: "../Title" goes to the parent, then to its child
// Title.
SceneObject& ContentScope::Walk(const JsonReader& in, SceneObject& start, std::string_view path) const {
    if (path.empty()) return start;
    const auto [step, rest] = SplitAt(path, '/');
    if (step == ".") return Walk(in, start, rest);
    if (step != "..") return Walk(in, ChildOf(in, start, step), rest);
    // Tested before the parent is followed, since the root may have no parent, or one outside the
    // file.
    if (&start == root_) in.Fail("'..' leads out of the file");
    return Walk(in, *start.Parent(), rest);
}

ComponentKey ComponentKey::Parse(const JsonReader& in, std::string_view text) {
    const auto [className, number] = SplitAt(text, '#');
    // "Label" and "Label#" both mean number 1, "Label#2" means 2, and "Label#x" fails.
    const std::optional<int> nth = number.empty() ? 1 : FromChars<int>(number);
    if (!nth) in.Fail(fmt::format("'{}' is no number", number));
    return {className, *nth};
}

SceneObject* Detail::ReadObject(const JsonReader& in) {
    // A component named after the ':' must exist too, although only its object is returned.
    return in.Value().is_null() ? nullptr : ContentScope::Of(in).Resolve(in, in.Text()).Object;
}

Component* Detail::ReadComponent(const JsonReader& in, bool (*fits)(Component&), const std::type_info& wanted) {
    if (in.Value().is_null()) return nullptr;
    const auto [object, named] = ContentScope::Of(in).Resolve(in, in.Text());
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        // A named component is the only candidate and must still fit; otherwise the first that
        // fits, in the object's own order, is taken.
        if ((!named || named == &component) && fits(component)) return &component;
    }
    in.Fail(fmt::format("'{}' has no {}", in.Text(), ClassTable::NameOf(wanted)));
}

}  // namespace Engine
