#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "features/framework/FeatureActivity.h"

namespace View {
class GridSystem;
}

namespace Features {

class BaseOfferManager;

/// The features of one login by promo id. It passes the clock, mission changes and the lobby's grid on to those that
/// have bound themselves to them.
class FeaturesCollection : public Engine::Tracked {
public:
    using Feature = std::shared_ptr<BaseOfferManager>;

    /// Unix seconds: the "now" of every offer.
    static int CurrentTimestamp();

    const Engine::OrderedMap<std::string, Feature>& Collection() const { return collection_; }
    /// Null when the id is taken or the feature refuses its set-up. The first form makes a plain offer.
    Feature AddFeature(const std::string& promoId);
    Feature AddFeature(Feature feature, const std::string& promoId);
    void RemoveFeature(const std::string& promoId);

    void BindActivity(BaseOfferManager& feature, FeatureActivity activity);
    void UnbindActivity(BaseOfferManager& feature, FeatureActivity activity);

    void Update();
    void OnMissionChange(int mission);
    void InLobbyActions(View::GridSystem& lobbyGrid);
    /// Disposes every feature; they stay listed.
    void OnDestroy();

private:
    using List = std::vector<Ref<BaseOfferManager>>;

    List* ListOf(FeatureActivity activity);

    Engine::OrderedMap<std::string, Feature> collection_;
    List timeFeatures_;
    List afterMissionFeatures_;
    List lowCoinsFeatures_;
    List lobbyButtons_;
};

}  // namespace Features
