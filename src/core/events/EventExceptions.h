#pragma once

#include <stdexcept>

// The kinds of mistake in the use of events. The hub itself only logs: a wrong listener must not stop a broadcaster.
namespace Core {

/// A broadcast does not fit the event's listeners.
struct BroadcastException : std::logic_error {
    using logic_error::logic_error;
};

/// A listener does not fit the event's other listeners.
struct ListenerException : std::logic_error {
    using logic_error::logic_error;
};

/// A type cannot name events.
struct InvalidGenericTypeException : std::logic_error {
    using logic_error::logic_error;
};

}  // namespace Core
