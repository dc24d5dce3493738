/*
 * Keeps the features by promo id and, apart from that, lists of those to wake for each kind of
 * activity. AddFeature sets a feature up and stores it, BindActivity enters it in a list, and
 * Update, OnMissionChange and InLobbyActions walk their lists through ForEachAlive. The map owns
 * the features, while the lists hold only Refs, so an entry may be empty by the time it is
 * reached.
 */
#include "features/framework/FeaturesCollection.h"

#include <algorithm>

#include "features/offers/BaseOfferManager.h"
#include "util/log/AppLogger.h"
#include "util/time/TimeUtils.h"

namespace Features {
namespace {

/// Over a copy, since a feature may bind or unbind when it is woken.
template <class Action>
void ForEachAlive(std::vector<Ref<BaseOfferManager>> features, Action action) {
    for (const Ref<BaseOfferManager>& feature : features) {
        if (feature) action(*feature);
    }
}

}  // namespace

int FeaturesCollection::CurrentTimestamp() {
    return Core::TimeUtils::GetTimestamp();
}

FeaturesCollection::Feature FeaturesCollection::AddFeature(const std::string& promoId) {
    return AddFeature(std::make_shared<BaseOfferManager>(), promoId);
}

FeaturesCollection::Feature FeaturesCollection::AddFeature(Feature feature, const std::string& promoId) {
    if (collection_.count(promoId) > 0) {
        Core::AppLogger::LogErrorCh("BaseOfferManager", "Feature already loaded.");
        return nullptr;
    }
    // Setup runs before the feature is stored, so one that refuses never appears in the
    // collection. During Setup a lookup by this id still finds nothing.
    if (!feature->Setup(*this, promoId)) return nullptr;
    return collection_[promoId] = std::move(feature);
}

void FeaturesCollection::RemoveFeature(const std::string& promoId) {
    if (collection_.count(promoId) == 0) return;
    // This copy keeps the feature alive until the method returns, through Dispose, the unbinding
    // and the erase. It also keeps promoId valid if the caller passed the feature's own PromoId().
    const Feature feature = collection_.at(promoId);
    feature->Dispose();
    // `All` maps to the timer list, so this call leaves entries in the other lists alone.
    UnbindActivity(*feature, FeatureActivity::All);
    collection_.erase(promoId);
}

FeaturesCollection::List* FeaturesCollection::ListOf(FeatureActivity activity) {
    switch (activity) {
        case FeatureActivity::Timer:
        case FeatureActivity::All: return &timeFeatures_;
        case FeatureActivity::UserMissionChange: return &afterMissionFeatures_;
        case FeatureActivity::LowCoins: return &lowCoinsFeatures_;
        case FeatureActivity::LobbyButton: return &lobbyButtons_;
        // `None` has no list, and binding or unbinding it does nothing.
        default: return nullptr;
    }
}

void FeaturesCollection::BindActivity(BaseOfferManager& feature, FeatureActivity activity) {
    List* const list = ListOf(activity);
    // A feature is entered once per list however often it binds, so it is woken once per pass.
    // `Timer` and `All` share a list and count as the same binding.
    if (list && std::ranges::find(*list, Ref(&feature)) == list->end()) list->emplace_back(&feature);
}

void FeaturesCollection::UnbindActivity(BaseOfferManager& feature, FeatureActivity activity) {
    if (List* const list = ListOf(activity)) std::erase(*list, Ref(&feature));
}

void FeaturesCollection::Update() {
    // Read once, so that all features of a pass judge their times by the same second.
    const int now = CurrentTimestamp();
    ForEachAlive(timeFeatures_, [&](auto& feature) { feature.OnActivity(FeatureActivity::Timer, now); });
}

void FeaturesCollection::OnMissionChange(int mission) {
    ForEachAlive(afterMissionFeatures_,
                 [&](auto& feature) { feature.OnActivity(FeatureActivity::UserMissionChange, mission); });
}

void FeaturesCollection::InLobbyActions(View::GridSystem& lobbyGrid) {
    ForEachAlive(lobbyButtons_, [&](auto& feature) { feature.OnActivityLobby(lobbyGrid); });
}

void FeaturesCollection::OnDestroy() {
    for (const auto& [promoId, feature] : collection_) feature->Dispose();
}

}  // namespace Features
