/*
 * Calls component operations by name and captures stack traces as text. `CallMethod` finds the
 * class, then the operation, and logs whatever goes wrong.
 */
#include "util/scene/RuntimeUtils.h"

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>

namespace Core::RuntimeUtils {
namespace {

constexpr size_t kMaxFrames = 128;

std::string NamespaceOf(const Engine::Component& component) {
    const std::string name = boost::core::demangle(typeid(component).name());
    // Searching back from the first "<" skips any "::" inside template arguments:
    // "Core::List<Game::Item>" gives "Core".
    const size_t end = name.rfind("::", name.find('<'));
    return end == name.npos ? "" : name.substr(0, end);
}

}  // namespace

void CallMethod(Engine::Component& target, std::string_view name, const std::optional<Engine::Json>& argument) {
    const Engine::ComponentClass* const type = Engine::Service<Engine::ClassTable>().Find(target);
    const Engine::Operation* const operation = type ? type->FindOperation(name) : nullptr;
    // An argument must be given exactly when the operation reads one; a mismatch is reported as
    // not found.
    if (!operation || argument.has_value() != static_cast<bool>(operation->ReadArgument)) {
        return AppLogger::LogError("RuntimeUtils.CallMethod: Method not found: {}.{}", NamespaceOf(target), name);
    }
    try {
        const Engine::ReadRules lenient;
        operation->Call(target, argument ? operation->ReadArgument({*argument, lenient}) : std::any());
    } catch (const std::exception& error) {
        AppLogger::LogError("{}", error.what());
    }
}

std::string GetStack(int skipFrames) {
    // The extra frame leaves out `GetStack` itself.
    return to_string(boost::stacktrace::stacktrace(skipFrames + 1, kMaxFrames));
}

}  // namespace Core::RuntimeUtils
