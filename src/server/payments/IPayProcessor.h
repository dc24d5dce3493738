#pragma once

#include "server/payments/ProcessingModel.h"

namespace Core {

/// The payment service's bridge to a store.
class IPayProcessor {
public:
    virtual ~IPayProcessor() = default;

    /// The purchase that the store is busy with.
    virtual const std::optional<ProcessingModel>& Processing() const = 0;
    virtual void InitProducts(const PriceList& prices) = 0;
    virtual void Process(ProcessingModel processing) = 0;
    virtual std::optional<LocalProductInfo> GetLocalPrice(std::string_view storeId) const = 0;
    /// Whether the store can sell.
    virtual bool IsInitialized() const = 0;
};

}  // namespace Core
