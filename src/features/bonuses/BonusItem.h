#pragma once

#include "features/offers/BaseBonusOfferButton.h"

namespace Features {

/// A row of the bonus room: an offer's button that is stacked in a list rather than placed on the lobby's grid.
class BonusItem : public BaseBonusOfferButton {
private:
    BOOST_DESCRIBE_CLASS(BonusItem, (BaseBonusOfferButton), (), (), ())
};

}  // namespace Features
