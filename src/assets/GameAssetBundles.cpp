/*
 * Turns the feature's resource list into slot ids, and loads the resources late when a scene turns
 * out to be missing. From construction until `OnDispose`, each `SceneAssetNotFound` event runs the
 * check again, and it goes on only with a parsed configuration and a reached mission or an open
 * slot.
 */
#include "assets/GameAssetBundles.h"

#include <algorithm>

#include "assets/AssetManagerUtils.h"
#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/scenes/GameScenes.h"
#include "server/account/UserController.h"

namespace Core {

GameAssetBundles::GameAssetBundles() {
    Events().AddListener(AppEvents::SceneAssetNotFound, Bind(this, &GameAssetBundles::CheckAssetResources));
}

void GameAssetBundles::OnDispose() {
    Events().RemoveListener(AppEvents::SceneAssetNotFound, Bind(this, &GameAssetBundles::CheckAssetResources));
    FinalizeOffer();
}

std::string GameAssetBundles::GetResPromoId(const std::string& resUri) {
    const std::string name = AssetManagerUtils::DeleteResExtension(resUri);
    // At most one prefix is cut, the first that fits; a name with none is returned whole.
    for (const auto prefix : {GameScenes::SlotPrefix, GameScenes::BonusGamePrefix, GameScenes::HourlyBonusPrefix}) {
        if (name.starts_with(prefix)) return name.substr(prefix.size());
    }
    return name;
}

const std::vector<std::string>& GameAssetBundles::SlotScenes() const {
    // Built on the first call and kept, even when empty, so later changes to the balance do not
    // show.
    if (!slotScenes_) {
        slotScenes_.emplace();
        for (const auto& entry : Balance()->Resources().Items) slotScenes_->push_back(GetResPromoId(entry.Name));
    }
    return *slotScenes_;
}

void GameAssetBundles::CheckAssetResources() {
    // `isConfigParsed_` is tested first, which keeps this path from filling `slotScenes_` too
    // early.
    if (isConfigParsed_ && IsPreloadMinUserMissionReached()) LoadResources();
}

bool GameAssetBundles::IsPreloadMinUserMissionReached() const {
    const auto isOpen = [](const std::string& slot) { return Game().User->OpenSlots().Contains(slot); };
    return BaseOfferManager::IsPreloadMinUserMissionReached() || std::ranges::any_of(SlotScenes(), isOpen);
}

}  // namespace Core
