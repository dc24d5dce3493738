#pragma once

#include "server/sync/BaseServerModel.h"
#include "server/sync/ObservableCollection.h"

namespace Core {

/// The account's counts towards its free purchases, by `FreePurchaseProgress::PriceFreeKey`.
class FreePurchasesModel final : public BaseUserData {
public:
    using Counts = ObservableCollection<std::string, int>;

    FreePurchasesModel();

    SYNC_MEMBER(Counts, Items)

private:
    BOOST_DESCRIBE_CLASS(FreePurchasesModel, (BaseUserData), (Items_), (), ())
};

}  // namespace Core
