#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace Core {

/// A tool for those who build scenes: it swaps objects of a given name, at or below its own, for copies of a template.
class ObjectUpdater : public Engine::Component {
public:
    /// Each copy takes over the match's parent, local position, active flag and name. A match inside another match
    /// goes with it and gets no copy.
    virtual void Replace();

    std::string ObjectName;
    Ref<SceneObject> ObjectTemplate;
    bool FullName = false;  // false: names that begin with `ObjectName` match too
    /// The matches of the last run.
    std::vector<Ref<SceneObject>> ObjectsForReplace;

private:
    void CollectMatches(SceneObject& object);

    BOOST_DESCRIBE_CLASS(ObjectUpdater, (Engine::Component), (ObjectName, ObjectTemplate, FullName, Replace), (), ())
};

}  // namespace Core
