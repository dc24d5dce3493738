/*
 * Stores one ordered handler list per event number, and checks signatures at run time because
 * handlers arrive with their argument type hidden. The first live handler of a list stands for the
 * signature of all. Adding and raising both compare against it before they go on, which is what
 * makes the untyped argument pointer fit each handler that receives it. Mismatches are logged and
 * dropped here rather than thrown to the caller.
 */
#include "core/events/EventManager.h"

#include <algorithm>

#include "core/events/EventExceptions.h"
#include "engine/reflect/ClassTable.h"
#include "util/log/AppLogger.h"

namespace Core {

using CoreLoggerChannels::EventSystem;

namespace {

BroadcastException CreateBroadcastSignatureException(std::string_view eventName) {
    return BroadcastException(fmt::format(
        "Broadcasting message for event \"{}\" but listeners have a different signature than the broadcaster.",
        eventName));
}

}  // namespace

// The lists are sized from the member `names_`, as the parameter has been moved from by then. This
// relies on `names_` being declared before `eventHandlers_`.
EventManagerBase::EventManagerBase(const std::type_info& eventType, std::vector<std::string_view> names)
    : eventType_(&eventType), names_(std::move(names)), eventHandlers_(names_.size()) {}

void EventManagerBase::Add(size_t event, EventHandler handler) {
    if (!handler) return;
    const std::type_info* signature = SignatureOf(event);
    if (signature && *signature != handler.ArgumentType()) {
        AppLogger::LogErrorCh(EventSystem, "AddListener({}, {}) | The other listeners take {}.", GetEventName(event),
                              handler.ArgumentType() == typeid(void) ? "Action" : "Action<T>",
                              Engine::ClassTable::NameOf(*signature));
        return;
    }
    std::vector<EventHandler>& handlers = eventHandlers_.at(event);
    // Dead handlers do not count in the check above, so one with another signature may still be
    // listed. Sweeping them before the push leaves a list of a single signature.
    std::erase_if(handlers, [](const EventHandler& each) { return !each; });
    handlers.push_back(std::move(handler));
}

void EventManagerBase::Remove(size_t event, const EventHandler& handler) {
    std::vector<EventHandler>& handlers = eventHandlers_.at(event);
    // Searches from the back to find the latest equal handler. For [A, B, A] the match is index 2;
    // its own `base()` would point one past it, so the iterator is advanced first to erase index 2
    // and not index 3.
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

bool EventManagerBase::Contains(size_t event, const EventHandler& handler) const {
    const std::vector<EventHandler>& handlers = eventHandlers_.at(event);
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}

bool EventManagerBase::HasSignature(size_t event, const std::type_info& argumentType) const {
    const std::type_info* signature = SignatureOf(event);
    return signature && *signature == argumentType;
}

void EventManagerBase::Raise(size_t event, const std::type_info& argumentType, const void* argument) const {
    const std::type_info* signature = SignatureOf(event);
    if (!signature) return;
    if (*signature != argumentType) {
        // Built only for its text and type name, and never thrown.
        const BroadcastException mismatch = CreateBroadcastSignatureException(GetEventName(event));
        AppLogger::LogErrorCh(EventSystem, "{}: {}", Engine::ClassTable::NameOf(typeid(mismatch)), mismatch.what());
        return;
    }

    // Walks a copy, so listeners may add or remove handlers during the call. One removed meanwhile
    // is still called this time, and one added waits for the next broadcast.
    for (const EventHandler& handler : std::vector(eventHandlers_[event])) {
        try {
            handler(argument);
        } catch (const std::exception& error) {
            AppLogger::LogErrorCh(EventSystem, "Error Broadcasting {}. Other listeners invoked normally.\n{}",
                                  GetEventName(event), error.what());
        }
    }
}

const std::type_info* EventManagerBase::SignatureOf(size_t event) const {
    for (const EventHandler& handler : eventHandlers_.at(event)) {
        if (handler) return &handler.ArgumentType();
    }
    return nullptr;
}

std::string EventManagerBase::GetEventName(size_t event) const {
    return fmt::format("{}.{}", Engine::ClassTable::NameOf(*eventType_), names_[event]);
}

}  // namespace Core
