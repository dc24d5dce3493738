#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace Core {

enum class DslDirectives {
    ClassName,
    MethodName,
    Value,
    Property,
    Operator,
    StartParams,
    EndParams,
    StartExpr,
    EndExpr
};

/// What directives may make and call. Data can name only the classes that the class table has as an `IDslTarget`.
class IDslTarget {
public:
    using Parameters = std::vector<std::any>;
    using Method = std::function<void(const Parameters&)>;

    virtual ~IDslTarget() = default;

    /// Empty when the class offers none of that name.
    virtual Method FindMethod(std::string_view name) = 0;
};

/// Walks a table of directives that names a class, a method and its parameters, and makes that call.
class DslProcessor {
public:
    virtual ~DslProcessor() = default;

    /// The language has no syntax yet, so a subclass fills `Directives` itself.
    virtual void Parse(std::string_view /*code*/) {}

    /// Throws for an unknown class and for a method without a class; so may the method.
    void Run() const;

    /// Names are `std::string`s.
    Engine::OrderedMap<DslDirectives, std::any> Directives;
};

}  // namespace Core
