#include "features/offers/OfferClasses.h"

#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/offers/BaseBonusOfferButton.h"
#include "features/offers/BaseBonusOfferPopup.h"

namespace Features {

void AddOfferClasses(Engine::ClassTable& table) {
    table.Add<BaseBonusOfferButton>();
}

}  // namespace Features
