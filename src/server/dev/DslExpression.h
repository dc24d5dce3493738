#pragma once

#include <any>
#include <cstdint>
#include <memory>

namespace Core {

/// Each is the code of its character.
enum class DslOperators : uint8_t {
    None = 0,
    Plus = '+',
    Min = '-',
    Mult = '*',
    Div = '/',
    Precent = '%',
    Eq = '=',
    Gt = '>',
    Lt = '<',
    Point = '.',
    Neg = '!',
    And = '&',
    Space = ' ',
};

/// A typed value of the server's logic.
class IDslExpression {
public:
    virtual ~IDslExpression() = default;

    /// For an `int32_t`, `int64_t`, `float`, `double` or `std::string`; null for anything else.
    static std::unique_ptr<IDslExpression> Create(const std::any& value);

protected:
    static void RequireOperator(DslOperators op);
};

template <class T>
class DslExpression final : public IDslExpression {
public:
    explicit DslExpression(T value) : Value(std::move(value)) {}

    /// No operator has a meaning yet. Throws `std::out_of_range` when `op` is none.
    void AddValue(DslOperators op, const std::any& /*value*/) { RequireOperator(op); }

    T Value;
};

}  // namespace Core
