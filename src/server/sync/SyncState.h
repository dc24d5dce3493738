#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// How far the server is behind one model. The four lists run over its synchronised members.
struct SyncState {
    /// Marks every member dirty.
    void SetModified();
    /// No update is in flight any more.
    void FreeSyncState();
    /// Nothing is watched, dirty or in flight any more.
    void Dispose();

    bool EnableSync = false;   ///< Takes part in the periodic passes.
    bool Modified = false;     ///< The next pass has something to send.
    bool SyncStarted = false;  ///< An update is in flight.
    /// Its login has ended with something asked of it while an update was in flight: that follows the update.
    bool IsLastUpdateDue = false;
    std::function<void()> LastUpdateStored;  ///< Tells who waits for that update that it is stored.

    std::vector<bool> Properties;      ///< Changed here, and not yet confirmed by the server.
    std::vector<bool> SyncProperties;  ///< Part of the update in flight.
    std::vector<std::string_view> MembersNames;
    std::vector<std::function<std::string()>> AddMembersData;  ///< Each gives `"Name":value` for the present value.
};

}  // namespace Core
