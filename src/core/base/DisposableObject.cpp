/*
 * Dispose raises isDisposing_ before it calls OnDispose, so a nested or repeated call returns at
 * once.
 */
#include "core/base/DisposableObject.h"

#include <utility>

namespace Core {

void DisposableObject::Dispose() {
    if (std::exchange(isDisposing_, true)) return;
    OnDispose();
    isDisposed_ = true;
}

}  // namespace Core
