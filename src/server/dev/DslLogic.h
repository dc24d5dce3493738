#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Describe.h"
#include "server/dev/DslProcessor.h"

namespace Core {

/// Logic that the server describes in data. No answer holds any yet.
class DslLogic {
public:
    /// Throws when there is no processor.
    void Run() const;

    /// A class that the class table has as a `DslProcessor`.
    std::string DslType;
    std::string Code;
    /// Made after reading, unless either text is empty.
    std::shared_ptr<DslProcessor> Logic;

private:
    void MakeProcessor();

    BOOST_DESCRIBE_CLASS(DslLogic, (), (DslType, Code), (), ())
    ENGINE_AFTER_READ(DslLogic, MakeProcessor)
};

}  // namespace Core
