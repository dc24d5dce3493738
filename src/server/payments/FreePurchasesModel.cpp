/*
 * Hands each new model to `BindMembers` as it is constructed.
 */
#include "server/payments/FreePurchasesModel.h"

#include "server/sync/SyncBinding.h"

namespace Core {

FreePurchasesModel::FreePurchasesModel() {
    BindMembers(*this);
}

}  // namespace Core
