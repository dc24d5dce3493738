#pragma once

#include "server/payments/PriceModel.h"

namespace Core {

/// One purchase on its way from the store to the account; also the content of its pending-purchase file.
struct ProcessingModel {
    std::string PendingPurchaseId;  ///< The store's transaction id.
    std::string Receipt;
    std::string StartProcessingOnScene;
    std::shared_ptr<PriceModel> PriceVO;
    std::string UserId;  ///< The buyer.

    BOOST_DESCRIBE_CLASS(ProcessingModel, (), (PendingPurchaseId, Receipt, StartProcessingOnScene, PriceVO, UserId), (),
                         ())
};

}  // namespace Core
