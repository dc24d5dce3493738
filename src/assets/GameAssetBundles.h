#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/offers/BaseOfferManager.h"

namespace Core {

/// The feature whose resource list names the downloadable scenes. Loading its resources registers their bundles.
class GameAssetBundles final : public Features::BaseOfferManager {
public:
    static constexpr std::string_view kPromoId = "AssetBundles";

    GameAssetBundles();

    /// The slot that a resource belongs to: "2_Service" for "res://BG_2_Service".
    static std::string GetResPromoId(const std::string& resUri);
    /// The slot of each resource. Only once the configuration has arrived.
    const std::vector<std::string>& SlotScenes() const;

    /// Registers the bundles if they have become due since start-up.
    void CheckAssetResources();

private:
    /// They are also due once the player has opened one of their slots.
    bool IsPreloadMinUserMissionReached() const override;
    void OnDispose() override;

    mutable std::optional<std::vector<std::string>> slotScenes_;
};

}  // namespace Core
