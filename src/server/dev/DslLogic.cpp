/*
 * Makes the processor that the data names and runs it.
 */
#include "server/dev/DslLogic.h"

#include "util/scene/RuntimeUtils.h"

namespace Core {

void DslLogic::Run() const {
    if (!Logic) throw std::logic_error("the logic has no processor");
    Logic->Run();
}

void DslLogic::MakeProcessor() {
    // With either text empty, Logic stays as it was.
    if (!DslType.empty() && !Code.empty()) Logic = RuntimeUtils::CreateInstance<DslProcessor>(DslType, "", "game");
}

}  // namespace Core
