/*
 * Implements the part of a loader that does not depend on the data type: it lets loading begin
 * once, records how it ended, and calls the waiting handlers later through the timers.
 */
#include "features/loaders/AbstractLoader.h"

#include "core/timers/IDelayedCallService.h"
#include "engine/reflect/ClassTable.h"

namespace Features {

BaseLoader::BaseLoader(std::string promoId, const std::type_info& resourceType)
    : promoId_(std::move(promoId)), resourceType_(Engine::ClassTable::NameOf(resourceType)) {}

void BaseLoader::AddLoadHandler(Handler handler) {
    if (IsLoaded()) return handler(*this);
    loadHandlers_.Add(std::move(handler));
}

bool BaseLoader::BeginLoading() {
    // The exchange returns the old flag, so the first call gives true and later ones false.
    return !std::exchange(isRequested_, true);
}

void BaseLoader::EndLoading(bool failed) {
    isLoaded_ = true;
    isFailed_ = failed;
}

void BaseLoader::InvokeLoadHandlers() {
    if (!loadHandlers_.HasListeners()) return;
    // The call holds the loader, since a handler may end its feature.
    Core::Timers().DoInMainThread(Bind(shared_from_this(), [this] { std::exchange(loadHandlers_, {}).Raise(*this); }));
}

}  // namespace Features
