#pragma once

#include <vector>

#include "engine/objects/Component.h"

namespace Core {

/// Lets a scene hand a list, or a table, of objects to whoever finds this component.
class ObjectArray final : public Engine::Component {
public:
    struct ObjectsItem {
        std::vector<Ref<SceneObject>> Objects;

        BOOST_DESCRIBE_CLASS(ObjectsItem, (), (Objects), (), ())
    };

    std::vector<Ref<SceneObject>> Objects;
    std::vector<ObjectsItem> ObjectsTwoDimension;

    BOOST_DESCRIBE_CLASS(ObjectArray, (Engine::Component), (Objects, ObjectsTwoDimension), (), ())
};

}  // namespace Core
