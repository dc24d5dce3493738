/*
 * Resets the flags of one model in bulk; each list keeps its length, so its indexes still match
 * MembersNames.
 */
#include "server/sync/SyncState.h"

namespace Core {

void SyncState::SetModified() {
    Modified = true;
    Properties.assign(Properties.size(), true);
}

void SyncState::FreeSyncState() {
    SyncStarted = false;
    SyncProperties.assign(SyncProperties.size(), false);
}

void SyncState::Dispose() {
    EnableSync = false;
    Modified = false;
    Properties.assign(Properties.size(), false);
    FreeSyncState();
}

}  // namespace Core
