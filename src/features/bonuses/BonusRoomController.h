#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/objects/Component.h"

namespace Engine {
class ScrollArea;
}

namespace Features {

class BaseOfferManager;
class BonusItem;

/// The bonus room's list: a row for each ready offer that is active or coming soon, from the lowest priority down.
/// The rows of offers that stop being active go, and those below close the gap.
class BonusRoomController final : public Engine::Component {
public:
    /// Once, when the room opens.
    void InitItems();
    /// `rowTemplate` may be empty, for the fallback of the offer's promo id.
    void InitOneItem(const std::string& promoId, const Ref<BaseOfferManager>& manager,
                     const Ref<BonusItem>& rowTemplate);
    void HideItems(const std::vector<std::string>& promoIds);

    /// The rows, from the top.
    std::vector<Ref<BonusItem>> BonusItems() const;

    Ref<SceneObject> BonusItemsHolder;
    float ItemHeight = 230;  // between two rows
    /// For offers that bring no row of their own; each carries its promo id.
    std::vector<Ref<BonusItem>> BonusItemsTemplates;
    /// Nothing in the game sets it.
    bool IsPreloading = false;
    /// Optional: scrolls the holder, and is told how long the list is whenever a row comes or goes.
    Ref<Engine::ScrollArea> Scroll;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateItem(const std::string& promoId);
    void FitScroll();

    struct Row {
        Ref<BonusItem> Item;
        float Height = 0;  // what it took in the list when it was placed
    };

    Engine::OrderedMap<std::string, Ref<BonusItem>> selectedItems_;
    std::vector<Row> rows_;
    float currentY_ = 0;

    BOOST_DESCRIBE_CLASS(BonusRoomController, (Engine::Component),
                         (BonusItemsHolder, ItemHeight, BonusItemsTemplates, IsPreloading, Scroll), (), ())
};

}  // namespace Features
