#pragma once

#include <map>

#include "engine/objects/Component.h"
#include "features/framework/BaseFeatureManager.h"
#include "features/offers/BaseOfferBalance.h"
#include "features/offers/BaseOfferUserData.h"
#include "features/offers/strategies/IOfferStrategy.h"

namespace Core {
class BaseBundle;
class PriceModel;
}  // namespace Core

namespace Features {

class BaseBonusOfferPopup;

/// A loaded template with its entry in the offer's resource list.
template <class T>
struct OfferAssetObject {
    Ref<T> Template;
    ResItem ResourceConfig;
};

/// One offer: from the server's configuration and the player's record it decides when it is active, shows its popup
/// once, puts its button into the lobby, and ends when it has been collected.
class BaseOfferManager : public BaseFeatureManager {
public:
    using BundleCallback = Callback<void(const std::optional<OfferAssetObject<SceneObject>>&)>;

    /// Resources are loaded this many missions before the offer's minimum mission, but not before mission 2 unless it
    /// has no minimum.
    static constexpr int StartLoadBeforeLevel = 3;

    // Null until they have arrived.

    const std::shared_ptr<BaseOfferBalance>& Balance() const { return balance_; }
    const std::shared_ptr<BaseOfferUserData>& UserData() const { return userData_; }
    IOfferStrategy* OfferStrategy() const { return offerStrategy_.get(); }

    bool IsActive() const override { return BaseFeatureManager::IsActive() && !IsCollected(); }
    /// Never, for an offer that is not collectable.
    bool IsCollected() const;
    /// Its popup has yet to open by itself.
    bool IsFirstShow() const override;
    int Priority() const override { return isConfigParsed_ ? balance_->Priority : Base::Priority(); }
    int StartTime() const override { return isConfigParsed_ ? balance_->StartTime : Base::StartTime(); }
    int ActivationTime() const override { return isConfigParsed_ ? userData_->CooldownTime() : Base::ActivationTime(); }
    int EndTime() const override { return isConfigParsed_ ? balance_->EndTime : Base::EndTime(); }
    int MinUserMission() const override { return isConfigParsed_ ? balance_->MinMission : Base::MinUserMission(); }

    // For its buttons and popups

    /// The template of that kind, when one has been loaded and is a `T`.
    template <class T>
    std::optional<OfferAssetObject<T>> GetAsset(ResSubtypes type) const {
        const auto loaded = resourceDict_.find(type);
        if (loaded == resourceDict_.end()) return std::nullopt;
        const Ref<T> resource = loaded->second.As<T>();
        if (!resource) return std::nullopt;
        return OfferAssetObject<T>{resource, *balance_->Resources()[type]};
    }
    /// For a kind that is a bundle. A scene bundle opens its scene and gives no answer; any other is opened and answers
    /// with its first template. A failure goes to the game core instead.
    void GetAsset(ResSubtypes type, BundleCallback callback);
    /// Opens a popup of this offer, unless one of its class is open.
    void OpenPopup(const Ref<BaseBonusOfferPopup>& source);

    /// Its templates are built in and its bundles belong to the registry, so there is nothing to give back.
    void FreeResources() {}

    void Collected(bool broadcast);
    /// Records the first show.
    virtual void CalculateShows();
    /// Its popup or scene has been left: the record goes to the server, and then a collected offer ends.
    virtual void OnBonusUnload();

    void OnActivity(FeatureActivity activity, int value) override;
    void OnActivityLobby(View::GridSystem& lobbyGrid) override;

protected:
    void OnDispose() override { FinalizeOffer(); }
    void CreateLoaders() override;
    void OnBalanceLoaded() override;
    void LoadResources() override;
    void OnFirstShow() override;

    virtual bool IsPreloadMinUserMissionReached() const;
    /// It stays in its collection, with its data.
    virtual void FinalizeOffer();

private:
    using Base = BaseFeatureManager;

    /// `onData` gets only an answer that has a body, so a failed request keeps what was there.
    template <class T>
    void AddDataLoader(std::string_view endPoint, Callback<void(const std::shared_ptr<T>&)> onData);
    template <class T>
    void CreateResourceLoader(const ResItem& resConfig);
    void CreateCacheResourceLoader(const ResItem& resConfig);
    void OnGameResourceLoaded(const Ref<Engine::Component>& resource, ResSubtypes kind);

    void BeginSelling();
    void CollectedBonus(const std::shared_ptr<Core::PriceModel>& priceVO);
    void CheckTime(int now);
    void CheckMission(int mission);
    void BindActivities();

    std::shared_ptr<BaseOfferBalance> balance_;
    std::shared_ptr<BaseOfferUserData> userData_;
    std::unique_ptr<IOfferStrategy> offerStrategy_;
    std::map<ResSubtypes, Ref<Engine::Component>> resourceDict_;
    std::map<ResSubtypes, std::shared_ptr<Core::BaseBundle>> bundleDict_;
    bool isResourceLoading_ = false;
    bool isSelling_ = false;

    // Once true they stay so, whatever a later copy of the record says.
    mutable bool isFirstShowCollected_ = false;
    mutable bool isCollected_ = false;
};

}  // namespace Features
