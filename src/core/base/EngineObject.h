#pragma once

#include <concepts>
#include <memory>

#include "engine/base/Ref.h"

namespace Core {

/// The base of stored-asset classes: data that lives in memory and belongs to no scene.
class EngineObject : public Engine::Tracked {
public:
    virtual ~EngineObject() = default;

    template <std::derived_from<EngineObject> T>
    static std::shared_ptr<T> CreateInstance() {
        return std::make_shared<T>();
    }
};

}  // namespace Core
