#pragma once

#include <string>

#include "engine/objects/SceneObject.h"

namespace Engine {

class Package;

/// Gives `root`, which must be outside the scene, all that a scene or template file of `package` describes.
/// Throws DataError, and then destroys `root`.
void BuildTree(Package& package, const std::string& path, SceneObject& root);

}  // namespace Engine
