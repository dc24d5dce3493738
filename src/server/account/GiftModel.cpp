/*
 * Runs BindMembers on each new gift, so that Collected can be synced.
 */
#include "server/account/GiftModel.h"

#include "server/sync/SyncBinding.h"

namespace Core {

GiftModel::GiftModel() {
    BindMembers(*this);
}

}  // namespace Core
