#pragma once

#include <vector>

#include "core/base/DisposableObject.h"

namespace Core {

/// Tokens that are disposed together: `connection += Timers().UpdateCall(...)`. It can be filled again afterwards.
class DisposeConnection {
public:
    void addConnection(DisposeToken token) { connections_.push_back(std::move(token)); }
    DisposeConnection& operator+=(DisposeToken token);

    /// Disposes the tokens in the order they were added, and forgets them.
    void DisconnectAll();
    void Dispose() { DisconnectAll(); }

private:
    std::vector<DisposeToken> connections_;
};

}  // namespace Core
