#pragma once

#include <any>
#include <concepts>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "core/base/DisposableObject.h"
#include "engine/base/Callback.h"

/// Bindings of one object's announcements: `GameEvents::AddListener(*missions, "MissionsLoaded", Bind(this, ...))`.
///
/// Unlike on the event hub, a key holds one handler: binding a second replaces the first.
namespace Core::GameEvents {

/// The announcing object: any `Tracked` one. Its bindings end with it.
struct Source {
    template <std::derived_from<Engine::Tracked> T>
    Source(const T& object) : Life(object.Lifetime()), Type(&typeid(object)) {}

    Engine::Detail::LifePtr Life;
    const std::type_info* Type;
};

/// A name, or a number such as the index of a model's member.
using Key = std::variant<int, std::string>;
using Arguments = std::vector<std::any>;

void BindSource(const Source& source);
void UnBindSource(const Source& source);
bool IsBound(const Source& source);

/// Hands all of one object's bindings to its successor, in place of the successor's own.
void ReAttachBinding(const Source& oldSource, const Source& source);

/// Disposing the token removes whatever the key then holds.
DisposeToken AddListener(const Source& source, const Key& key, Callback<void()> handler);
DisposeToken AddListener(const Source& source, const Key& key, Callback<void(const Arguments&)> handler);
/// Removes whatever the key holds.
void RemoveListener(const Source& source, const Key& key);

/// What the handler throws reaches the caller, and so does giving arguments to a handler that takes none.
void Broadcast(const Source& source, const Key& key, const Arguments& args = {});

}  // namespace Core::GameEvents
