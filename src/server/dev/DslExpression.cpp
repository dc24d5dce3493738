/*
 * Wraps a loosely typed value in a DslExpression of its exact type, and checks operator codes.
 */
#include "server/dev/DslExpression.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Core {
namespace {

constexpr std::string_view kOperators = "+-*/%=><.!& ";

template <class T, class... Others>
std::unique_ptr<IDslExpression> CreateAs(const std::any& value) {
    // any_cast converts nothing: an any that holds a const char* matches none of the types and
    // ends as null.
    if (const T* typed = std::any_cast<T>(&value)) return std::make_unique<DslExpression<T>>(*typed);
    if constexpr (sizeof...(Others) > 0) return CreateAs<Others...>(value);
    return nullptr;
}

}  // namespace

std::unique_ptr<IDslExpression> IDslExpression::Create(const std::any& value) {
    return CreateAs<int32_t, int64_t, float, double, std::string>(value);
}

void IDslExpression::RequireOperator(DslOperators op) {
    // None has code 0, which the list lacks, so it throws with "op: 0".
    if (kOperators.find(char(op)) == kOperators.npos) throw std::out_of_range(fmt::format("op: {}", int(op)));
}

}  // namespace Core
