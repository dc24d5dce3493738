/*
 * Gathers tokens and disposes them as one batch.
 */
#include "core/base/DisposeConnection.h"

#include <utility>

namespace Core {

DisposeConnection& DisposeConnection::operator+=(DisposeToken token) {
    addConnection(std::move(token));
    return *this;
}

void DisposeConnection::DisconnectAll() {
    // The list is emptied first, so a token added during a Dispose waits for the next call and
    // cannot disturb this loop.
    for (const DisposeToken& token : std::exchange(connections_, {})) {
        if (token) token->Dispose();
    }
}

}  // namespace Core
