#pragma once

#include "features/bonuses/BonusItem.h"

namespace Features {

class AdsBonusStrategy;

/// A row that plays a rewarded video. The offer pays its reward for each one watched to the end, without limit.
class AdsBonusItem final : public BonusItem {
public:
    /// Also that videos can be had.
    bool IsActive() const override;

protected:
    void Init() override;
    void OpenBonusItem() override;

private:
    Ref<AdsBonusStrategy> strategy_;  // the offer's, while the row is enabled

    BOOST_DESCRIBE_CLASS(AdsBonusItem, (BonusItem), (), (), ())
};

}  // namespace Features
