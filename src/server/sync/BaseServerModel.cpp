/*
 * Joins the fragments that identify a record: its id and, for user data, PromoId after a comma.
 */
#include "server/sync/BaseServerModel.h"

#include "server/sync/SyncBinding.h"

namespace Core {

std::string BaseServerModel::Criteria() const {
    return JsonFragment("Id", Id);
}

std::string BaseUserData::Criteria() const {
    return BaseServerModel::Criteria() + ',' + JsonFragment("PromoId", PromoId);
}

}  // namespace Core
