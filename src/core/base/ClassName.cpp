/*
 * Cuts the scopes off a demangled type name.
 */
#include "core/base/ClassName.h"

#include <boost/core/demangle.hpp>

namespace Core {

std::string ClassName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first '<' spares scopes inside template arguments: A::B<C::D> gives
    // B<C::D>.
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Core
