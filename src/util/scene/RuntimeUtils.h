#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/ClassTable.h"
#include "util/log/AppLogger.h"

/// Calls and makes things by name, through the class table. A failure is logged and never thrown.
namespace Core::RuntimeUtils {

/// Calls an operation in the field list of the target's class.
void CallMethod(Engine::Component& target, std::string_view name, const std::optional<Engine::Json>& argument = {});

/// Null unless the class table has `className` as a `T`. The namespace and the module only go into the error line.
template <class T>
std::unique_ptr<T> CreateInstance(std::string_view className, std::string_view namespaceStr,
                                  std::string_view assembly) {
    std::unique_ptr<T> made;
    Engine::Guarded(className, [&] { made = Engine::Service<Engine::ClassTable>().Make<T>(className); });
    if (!made) {
        AppLogger::LogError("Could not create instance in assembly: {} from: {}{}{}", assembly, namespaceStr,
                            namespaceStr.empty() ? "" : ".", className);
    }
    return made;
}

/// The caller's stack, one frame a line, without its innermost `skipFrames`.
std::string GetStack(int skipFrames = 0);

}  // namespace Core::RuntimeUtils
