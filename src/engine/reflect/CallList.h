#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Json.h"

namespace Engine {

class CopyMap;

/// A member function in a class's field list, with no argument or one.
struct Operation {
    std::string_view Name;
    void (*Call)(Tracked& target, const std::any& argument) = nullptr;
    /// Both null when it takes no argument.
    std::any (*ReadArgument)(const JsonReader& in) = nullptr;
    void (*RelinkArgument)(std::any& argument, const CopyMap& copies) = nullptr;
};

/// A field that a scene file fills with operations to call, such as a button's click:
///
///     Click: [Close, Sounds.Play: switch, Slider.SetValue: <value>]
class CallList {
public:
    bool IsEmpty() const { return calls_.empty(); }
    size_t Size() const { return calls_.size(); }
    void Clear() { calls_.clear(); }

    /// Makes the calls in order, skipping those whose target is gone. `value` goes to those written with `<value>`,
    /// whose parameter must be of exactly its type.
    void Invoke(const std::any& value = {}) const;

    void Relink(const CopyMap& copies);

private:
    friend struct JsonConverter<CallList>;

    struct Call {
        Ref<Tracked> Target;
        Engine::Operation Operation;
        std::any Argument;  // empty when the call passes the value on
    };

    void Add(const JsonReader& in, std::string_view call, const JsonReader* argument);

    std::vector<Call> calls_;
};

template <>
struct JsonConverter<CallList> {
    static void Read(const JsonReader& in, CallList& list);
};

}  // namespace Engine
