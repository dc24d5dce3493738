/*
 * Builds a vertical list of offer rows once and afterwards only takes rows out of it. InitItems
 * orders the offers and hands those that qualify to InitOneItem, which places a row at the running
 * offset currentY_ and records its height in rows_. A feature state change leads through
 * UpdateItem to HideItems, which destroys rows and closes the gaps. FitScroll derives the scroll
 * length from the heights in rows_.
 */
#include "features/bonuses/BonusRoomController.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "engine/reflect/Instantiate.h"
#include "engine/widgets/ScrollArea.h"
#include "features/bonuses/BonusItem.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseOfferManager.h"
#include "util/log/AppLogger.h"

namespace Features {
namespace {

using Core::AppEvents;

}  // namespace

void BonusRoomController::OnCreate() {
    if (BonusItemsHolder) {
        for (const Ref<SceneObject>& child : BonusItemsHolder->Children()) child->DestroyNow();
    }
    if (Core::GameCore::Active()) {
        Core::Events().AddListener(AppEvents::FeatureStateChanged, Bind(this, &BonusRoomController::UpdateItem));
    }
    InitItems();
}

void BonusRoomController::OnDestroy() {
    if (Core::GameCore::Active()) {
        Core::Events().RemoveListener(AppEvents::FeatureStateChanged, Bind(this, &BonusRoomController::UpdateItem));
    }
}

void BonusRoomController::InitItems() {
    if (IsPreloading || !Core::GameCore::Active() || !BonusItemsHolder) return;
    const auto& collection = Core::Game().BonusItems->Collection();
    // Fallbacks are kept only for offers in the collection; when two carry the same promo id, the
    // later one replaces the earlier.
    for (const Ref<BonusItem>& fallback : BonusItemsTemplates) {
        if (fallback && collection.count(fallback->PromoId) != 0) selectedItems_[fallback->PromoId] = fallback;
    }
    currentY_ = 0;

    // A copy is sorted, so the collection keeps its own order. Equal priorities stay in collection
    // order and a null manager counts as 0: priorities 2, 1, 2 come out as the 1, then both 2s as
    // they stood.
    std::vector<std::pair<std::string, FeaturesCollection::Feature>> entries(collection.begin(), collection.end());
    std::ranges::stable_sort(entries, {},
                             [](const auto& entry) { return entry.second ? entry.second->Priority() : 0; });
    for (const auto& [promoId, manager] : entries) {
        // Caught inside the loop, so that one offer that throws is logged under its promo id and
        // the others still get their rows.
        try {
            if (!manager || !manager->IsReady()) continue;
            if (!manager->IsActive() && !(manager->Balance() && manager->Balance()->ComingSoon)) continue;
            const auto asset = manager->GetAsset<BonusItem>(ResSubtypes::BonusRoom);
            InitOneItem(promoId, manager.get(), asset ? asset->Template : nullptr);
        } catch (const std::exception& error) {
            Core::AppLogger::LogErrorCh(promoId, "{}", error.what());
        }
    }
}

void BonusRoomController::InitOneItem(const std::string& promoId, const Ref<BaseOfferManager>& manager,
                                      const Ref<BonusItem>& rowTemplate) {
    // The offer's own row takes precedence; the fallback is looked up only when there is none.
    Ref<BonusItem> source = rowTemplate;
    if (!source) {
        const auto fallback = selectedItems_.find(promoId);
        if (fallback != selectedItems_.end()) source = fallback->second;
    }
    if (!source) return Core::AppLogger::LogErrorCh(promoId, "No row of the bonus room for this offer");

    const Ref<BonusItem> row = Engine::Instantiate(source, BonusItemsHolder);
    row->Object().SetActive(true);
    row->Object().SetLocalPosition(Engine::Vec3(0, currentY_, 0));
    row->SetBonusItemManager(manager);
    // A coming-soon row takes no height: the next one is placed over it.
    const float height = manager->IsActive() ? ItemHeight : 0;
    rows_.push_back({row, height});
    // Rows grow downwards: with an ItemHeight of 230, three active offers stand at 0, -230 and
    // -460.
    currentY_ -= height;
    FitScroll();
}

std::vector<Ref<BonusItem>> BonusRoomController::BonusItems() const {
    std::vector<Ref<BonusItem>> items;
    for (const Row& row : rows_) items.push_back(row.Item);
    return items;
}

// The id that comes with the event is not used: the whole collection is checked each time, and ids
// without a row change nothing in HideItems.
void BonusRoomController::UpdateItem(const std::string& /*promoId*/) {
    if (!Core::GameCore::Active()) return;
    std::vector<std::string> inactive;
    for (const auto& [promoId, manager] : Core::Game().BonusItems->Collection()) {
        if (manager && !manager->IsActive()) inactive.push_back(promoId);
    }
    if (!inactive.empty()) HideItems(inactive);
}

// The rows below move up by the height that the removed ones took: a coming-soon row took none.
void BonusRoomController::HideItems(const std::vector<std::string>& promoIds) {
    // Grows along the list, so each row moves by the heights removed above it. With rows at 0,
    // -230 and -460, removing the middle one makes it 230 and brings the last to -230.
    float lift = 0;
    for (auto row = rows_.begin(); row != rows_.end();) {
        SceneObject& object = row->Item->Object();
        if (std::ranges::find(promoIds, row->Item->PromoId) != promoIds.end()) {
            lift += row->Height;
            object.DestroyNow();
            // The iterator returned already points to the next row, hence the continue past the
            // increment.
            row = rows_.erase(row);
            continue;
        }
        if (lift > 0) object.SetLocalPosition(object.LocalPosition() + Engine::Vec3(0, lift, 0));
        ++row;
    }
    FitScroll();
}

// The list is as long as the heights its rows take; a shorter one springs back within the new range.
void BonusRoomController::FitScroll() {
    if (!Scroll) return;
    float length = 0;
    for (const Row& row : rows_) length += row.Height;
    Scroll->ContentLength = length;
}

}  // namespace Features
