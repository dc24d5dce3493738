/*
 * Passes each new record to BindMembers as it is constructed.
 */
#include "features/offers/BaseOfferUserData.h"

#include "server/sync/SyncBinding.h"

namespace Features {

BaseOfferUserData::BaseOfferUserData() {
    BindMembers(*this);
}

}  // namespace Features
