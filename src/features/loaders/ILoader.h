#pragma once

#include <memory>
#include <string>

#include "core/base/DisposableObject.h"
#include "engine/base/Event.h"
#include "engine/objects/Routine.h"

namespace Features {

/// Fetches one thing for a feature, once: a server model, a template or a bundle. Always held by `shared_ptr`.
class ILoader : public Core::DisposableObject, public Engine::Tracked {
public:
    using Handler = Callback<void(ILoader&)>;

    virtual bool IsRequested() const = 0;
    /// Loading has ended, well or badly.
    virtual bool IsLoaded() const = 0;
    virtual bool IsFailed() const = 0;
    /// The class of what it loads, for the log.
    virtual const std::string& ResourceType() const = 0;

    /// A handler is called once: at the timers' next pass after the end, or at once if that is past.
    virtual void AddLoadHandler(Handler handler) = 0;
    virtual void RemoveLoadHandler(const Handler& handler) = 0;

    virtual void Load() = 0;
    /// Loads as a step of start-up. Only a server model is waited for.
    virtual Routine GetLoadEnumerator() = 0;
};

}  // namespace Features
