#pragma once

#include <string>
#include <typeinfo>

namespace Core {

/// A type's name without its namespaces: "GameCore".
std::string ClassName(const std::type_info& type);

}  // namespace Core
