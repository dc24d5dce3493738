#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/reflect/JsonReader.h"

namespace Engine {

class Package;

/// What the names in one place of a content file refer to. docs/content.md gives the forms of a reference.
class ContentScope {
public:
    struct Target {
        SceneObject* Object = nullptr;
        Engine::Component* Component = nullptr;  // only if the reference names a class
    };

    /// Of a data asset: it may name assets and templates, but no objects.
    explicit ContentScope(Package& home) : home_(&home) {}
    /// Of the object `self` in a file whose top is `root`.
    ContentScope(Package& home, SceneObject& root, SceneObject& self) : home_(&home), root_(&root), self_(&self) {}

    /// Fails when `in` is not content.
    static const ContentScope& Of(const JsonReader& in);

    Package& Home() const { return *home_; }
    /// The object and its parents, up to the file's top.
    std::vector<SceneObject*> Lineage() const;

    /// These report a mistake through `in`.
    Target Resolve(const JsonReader& in, std::string_view reference) const;
    SceneObject& Template(const JsonReader& in, std::string_view name) const;
    /// `path` begins with the name of a child of `object`, or with a name that only one object below it has.
    static SceneObject& Below(const JsonReader& in, SceneObject& object, std::string_view path);

private:
    SceneObject& ResolveObject(const JsonReader& in, std::string_view path) const;
    SceneObject& Nearest(const JsonReader& in, std::string_view name) const;
    SceneObject& Walk(const JsonReader& in, SceneObject& start, std::string_view path) const;

    Package* home_;
    SceneObject* root_ = nullptr;
    SceneObject* self_ = nullptr;
};

/// "Text" is an object's first component of that class, "Text#2" its second.
struct ComponentKey {
    std::string_view Class;
    int Nth = 1;

    static ComponentKey Parse(const JsonReader& in, std::string_view text);
};

namespace Detail {

/// Null for a null value.
SceneObject* ReadObject(const JsonReader& in);
Component* ReadComponent(const JsonReader& in, bool (*fits)(Component&), const std::type_info& wanted);

}  // namespace Detail

template <class T>
struct JsonConverter<Ref<T>> {
    static void Read(const JsonReader& in, Ref<T>& ref) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            ref = Detail::ReadObject(in);
        } else {
            ref = Detail::RefAs<T>(Detail::ReadComponent(in, Detail::Is<T, Component>, typeid(T)));
        }
    }
};

}  // namespace Engine
