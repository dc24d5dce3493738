#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// A template and how many copies of it are made in advance.
struct PoolingObjects {
    Ref<SceneObject> pooledTemplate;
    int count = 0;

    BOOST_DESCRIBE_CLASS(PoolingObjects, (), (pooledTemplate, count), (), ())
};

/// A pool of switched-off copies under its object, filled at start. The first of the scene is `Instance()`.
class PoolingController final : public Engine::Component {
public:
    static Ref<PoolingController> Instance();

    void CreateNewList();
    /// A switched-off copy of `original`: a free one of the pool, or a new one. The caller switches it on.
    Ref<SceneObject> GetPoolingObject(const Ref<SceneObject>& original);
    /// The name the engine gives a copy; a copy that has been renamed is never handed out.
    static std::string GetCloneName(const SceneObject& original);
    Ref<SceneObject> AddNewObject(const Ref<SceneObject>& original);

    std::vector<PoolingObjects> poolingObjectsClass;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<SceneObject>> pooledObjectsList_;

    BOOST_DESCRIBE_CLASS(PoolingController, (Engine::Component), (poolingObjectsClass), (), ())
};

}  // namespace SlotsEngine
