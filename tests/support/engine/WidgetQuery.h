#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/objects/Component.h"

namespace Engine {
class Widget;
}

namespace Testing {

/// Finds a point of the screen at which a press reaches this very widget, its middle if possible, or says why there is
/// none.
testing::AssertionResult AimAt(const Engine::Widget& widget, Engine::Vec2& screenPoint);

/// The widget that a test means: by its object's name or the end of its path, or by a handle to it or its object.
class WidgetQuery {
public:
    WidgetQuery(const char* path) : path_(path) {}
    WidgetQuery(std::string path) : path_(std::move(path)) {}
    WidgetQuery(Ref<SceneObject> object) : object_(std::move(object)) {}
    template <std::derived_from<Engine::Component> T>
    WidgetQuery(const Ref<T>& component) : object_(component ? &component->Object() : nullptr) {}

    /// Finds a point of the screen at which a press reaches the widget, its middle if possible, or says why there is
    /// none. Of several widgets of one name, only one may be within reach.
    testing::AssertionResult Aim(Engine::Vec2& screenPoint) const;

private:
    bool Matches(const SceneObject& object) const;

    std::string path_;
    Ref<SceneObject> object_;
};

}  // namespace Testing
