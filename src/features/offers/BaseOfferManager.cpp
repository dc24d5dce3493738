/*
 * Runs an offer from its server answers to its end. The balance and the player's record arrive
 * through separate loaders, and OnBalanceLoaded sets the offer up once both are there. Activities
 * then refresh the time and mission flags that decide whether the popup may open by itself. Loaded
 * templates go into resourceDict_ and bundles into bundleDict_, and the lobby, the first show and
 * GetAsset read them from there. Leaving the popup syncs the record, and a collected offer is then
 * finalized.
 */
#include "features/offers/BaseOfferManager.h"

#include "assets/AssetManagerUtils.h"
#include "assets/SceneBundle.h"
#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "features/framework/FeaturesCollection.h"
#include "features/loaders/BaseFeatureDataLoader.h"
#include "features/loaders/MixedResourceLoader.h"
#include "features/offers/BaseBonusOfferButton.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "server/account/UserController.h"
#include "server/payments/PriceHelper.h"
#include "server/sync/ServerModelContainer.h"

namespace Features {

using Core::AppEvents;
using Core::Events;

namespace {

void FailAssets(std::string_view description) {
    Core::Game().OnError(Core::AppFail::AssetsLoading, description);
}

}  // namespace

bool BaseOfferManager::IsCollected() const {
    // isConfigParsed_ is tested before the pointers, which are null until their answers arrive.
    isCollected_ = isCollected_ || (isConfigParsed_ && balance_->Config.Collectable && userData_->Collected() == 1);
    return isCollected_;
}

bool BaseOfferManager::IsFirstShow() const {
    if (!isConfigParsed_ || !balance_->FirstShow) return false;
    isFirstShowCollected_ = isFirstShowCollected_ || userData_->Showed() == 1;
    return !isFirstShowCollected_;
}

bool BaseOfferManager::IsPreloadMinUserMissionReached() const {
    const int minimum = MinUserMission();
    // A minimum of 10 starts loading at mission 7. A minimum of 4 would give 1 and is raised to 2.
    // A minimum of 0 gives -3, which any mission from 0 up meets.
    const int threshold = minimum < 2 ? minimum - StartLoadBeforeLevel : std::max(minimum - StartLoadBeforeLevel, 2);
    return Core::Game().User->CurrentMission() >= threshold;
}

template <class T>
void BaseOfferManager::AddDataLoader(std::string_view endPoint, Callback<void(const std::shared_ptr<T>&)> onData) {
    const auto onAnswer = [onData](const std::shared_ptr<T>& data) {
        if (data) onData(data);
    };
    AddLoader(std::make_shared<BaseFeatureDataLoader<T>>(PromoId(), endPoint, Bind(this, onAnswer)));
}

void BaseOfferManager::CreateLoaders() {
    AddDataLoader<BaseOfferBalance>(Core::ServerEndPoints::OfferBalance,
                                    Bind(this, [this](const auto& data) { balance_ = data; }));
    AddDataLoader<BaseOfferUserData>(Core::ServerEndPoints::UserData,
                                     Bind(this, [this](const auto& data) { userData_ = data; }));
}

void BaseOfferManager::OnBalanceLoaded() {
    // The answers may come in either order, so the call that finds both does the setup, and later
    // calls stop here.
    if (isConfigParsed_ || !balance_ || !userData_) return;
    userData_->PromoId = PromoId();
    offerStrategy_ = OfferStrategyResolver::Get(*this);
    offerStrategy_->Start();
    // Until this is set, StartTime, EndTime and MinUserMission return the base's values, so the
    // checks below must come after it.
    isConfigParsed_ = true;

    if (balance_->Config.Unlock.PriceType == Core::VirtualPriceType::Usd) BeginSelling();
    CheckTime(FeaturesCollection::CurrentTimestamp());
    CheckMission(Core::Game().User->CurrentMission());
    // An offer collected earlier ends its setup here, without loading resources or binding
    // activities.
    if (IsCollected()) return;

    if (IsPreloadMinUserMissionReached()) LoadResources();
    if (IsFirstShow()) SubscribeFirstShow();
    BindActivities();
}

void BaseOfferManager::BeginSelling() {
    using Prices = Core::ServerModelContainer<Core::PriceModel>;
    // Remembers that the listener was added, so that FinalizeOffer removes it once.
    isSelling_ = true;
    Events().AddListener(AppEvents::PaymentSuccess, Bind(this, &BaseOfferManager::CollectedBonus));
    AddDataLoader<Prices>(Core::ServerEndPoints::Prices, [](const std::shared_ptr<Prices>& prices) {
        Core::PriceHelper::RegisterPrices(prices->Items);
    });
}

void BaseOfferManager::CheckTime(int now) {
    // The start is inclusive and the end exclusive: with 100 and 200 the offer runs from second
    // 100 through 199. An end of 0 or less means no end.
    isStartTimeAchieved_ = StartTime() <= now;
    isEndTimeNotReached_ = EndTime() <= 0 || now < EndTime();
}

void BaseOfferManager::CheckMission(int mission) {
    isMinMissionAchieved_ = MinUserMission() <= 1 || mission >= MinUserMission();
}

void BaseOfferManager::BindActivities() {
    const BaseOfferBalanceConfig& config = balance_->Config;
    // Without any of these settings the time flags set during setup stay as they are, and no timer
    // is bound.
    if (StartTime() > 0 || EndTime() > 0 || config.Cooldown || config.ShowTime.ReverseTime) {
        Features().BindActivity(*this, FeatureActivity::Timer);
    }
    if (MinUserMission() > 1) Features().BindActivity(*this, FeatureActivity::UserMissionChange);
}

void BaseOfferManager::LoadResources() {
    // Both the setup and each first-show attempt can call this. The flag goes up before the loop,
    // so one set of loaders is created.
    if (std::exchange(isResourceLoading_, true)) return;
    for (const ResItem& entry : balance_->Resources().Items) {
        switch (entry.Res) {
            case ResSubtypes::Popup: CreateResourceLoader<BaseBonusOfferPopup>(entry); break;
            case ResSubtypes::LobbyButton:
            case ResSubtypes::BonusRoom: CreateResourceLoader<BaseBonusOfferButton>(entry); break;
            case ResSubtypes::Slot:
            case ResSubtypes::BonusGame:
            case ResSubtypes::Slot2: CreateCacheResourceLoader(entry); break;
            default: break;
        }
    }
}

// Both button kinds share one component class. A null answer leaves no entry, so GetAsset returns
// nullopt for that kind.
template <class T>
void BaseOfferManager::CreateResourceLoader(const ResItem& resConfig) {
    const auto onLoaded = [this, kind = resConfig.Res](const Ref<T>& resource) {
        if (resource) OnGameResourceLoaded(resource, kind);
    };
    AddLoader(MixedResourceLoader::GetResource<T>(PromoId(), resConfig, Bind(this, onLoaded)));
}

void BaseOfferManager::CreateCacheResourceLoader(const ResItem& resConfig) {
    const auto onLoaded = [this, kind = resConfig.Res](const std::shared_ptr<Core::SceneBundle>& bundle) {
        if (bundle) bundleDict_[kind] = bundle;
    };
    AddLoader(MixedResourceLoader::LoadAsset(PromoId(), resConfig, balance_->Version, false, Bind(this, onLoaded)));
}

void BaseOfferManager::GetAsset(ResSubtypes type, BundleCallback callback) {
    const auto loaded = bundleDict_.find(type);
    if (loaded == bundleDict_.end()) return callback(std::nullopt);
    // The keys of bundleDict_ come from this same resource list, so the kind has an entry in it.
    const ResItem& entry = *balance_->Resources()[type];
    const Ref bundle = loaded->second.get();

    if (const auto scene = bundle.As<Core::SceneBundle>()) {
        return scene->LoadScene(Core::AssetManagerUtils::DeleteResExtension(entry.Name), Bind(this, [](bool success) {
                                    if (!success) FailAssets("No scene");
                                }));
    }
    if (bundle->State() == Core::AssetState::Unloading) return FailAssets(Engine::EnumName(bundle->State()));
    // The capture copies the callback and the ResItem behind the reference, so a late answer does
    // not depend on this call's locals. A bundle without templates still answers, with a null
    // Template.
    bundle->LoadFromDisk(Bind(this, [=](Core::AssetLoadState result) {
        if (result != Core::AssetLoadState::Ok) return FailAssets(Engine::EnumName(result));
        const auto templates = bundle->GetTemplatesFromAsset<SceneObject>();
        callback(OfferAssetObject<SceneObject>{templates.empty() ? nullptr : templates.front(), entry});
    }));
}

void BaseOfferManager::OnGameResourceLoaded(const Ref<Engine::Component>& resource, ResSubtypes kind) {
    resourceDict_[kind] = resource;
    // The lobby is bound once the template is here, because OnActivityLobby has nothing to place
    // without it.
    if (kind == ResSubtypes::LobbyButton) Features().BindActivity(*this, FeatureActivity::LobbyButton);
}

void BaseOfferManager::OnActivity(FeatureActivity activity, int value) {
    if (IsCollected() || IsDisposed()) return;
    if (activity == FeatureActivity::Timer) CheckTime(value);
    if (activity == FeatureActivity::UserMissionChange) {
        CheckMission(value);
        // Reaching the minimum mission during play must subscribe as well, or the popup would
        // depend on the setup's subscription alone.
        if (isMinMissionAchieved_ && IsFirstShow()) SubscribeFirstShow();
    }
    // Comes last, after the time and mission flags have been refreshed.
    if (offerStrategy_) offerStrategy_->UpdateTick();
}

void BaseOfferManager::OnActivityLobby(View::GridSystem& lobbyGrid) {
    if (!IsActive()) return;
    const auto asset = GetAsset<BaseBonusOfferButton>(ResSubtypes::LobbyButton);
    // A cell that is already taken is left alone, so a repeated call does not add a second button.
    if (!asset || lobbyGrid.HasItem(asset->ResourceConfig.Pos)) return;
    if (const auto button = lobbyGrid.AddItem(asset->ResourceConfig.Pos, asset->Template)) {
        button->SetBonusItemManager(this);
    }
}

// An attempt that finds the offer not yet open, or its template not yet loaded, stays subscribed
// and leaves the popup to a later call. Opening the popup does not end the first show: closing it
// records the show, and the next call then unsubscribes.
void BaseOfferManager::OnFirstShow() {
    if (IsPreloadMinUserMissionReached()) LoadResources();
    if (!IsFirstShow()) return UnSubscribeFirstShow();
    if (IsCollected() || !isMinMissionAchieved_ || !isStartTimeAchieved_ || !isEndTimeNotReached_) return;
    if (const auto asset = GetAsset<BaseBonusOfferPopup>(ResSubtypes::Popup)) OpenPopup(asset->Template);
}

void BaseOfferManager::OpenPopup(const Ref<BaseBonusOfferPopup>& source) {
    if (Core::PopupManager::HasPopup(source)) return;
    const auto popup = Core::PopupManager::AddPopup(source);
    if (!popup) return Core::AppLogger::LogErrorCh(PromoId(), "Could not instantiate popup");
    // Binding runs InitOffer, which may close the new popup at once, for example when the offer
    // has no prices.
    popup->SetItemManager(this);
}

void BaseOfferManager::Collected(bool broadcast) {
    if (!isConfigParsed_) return;
    userData_->SetCollected(1);
    if (broadcast) Events().Broadcast(AppEvents::FeatureStateChanged, PromoId());
}

void BaseOfferManager::CollectedBonus(const std::shared_ptr<Core::PriceModel>& priceVO) {
    // The event also reports purchases that belong to other offers.
    if (priceVO->PromoId != PromoId()) return;
    Collected(true);
    // A purchase may be granted with no popup open to send the record, and a once-only offer must not sell again.
    userData_->SyncForce();
}

void BaseOfferManager::CalculateShows() {
    if (IsFirstShow()) userData_->SetShowed(1);
}

void BaseOfferManager::OnBonusUnload() {
    // A popup destroyed with its scene skips the count in ClosePopup, so a collected offer is
    // counted here, before the record is sent.
    if (IsCollected()) CalculateShows();
    // The result is ignored: a collected offer ends even if the sync fails.
    userData_->SyncForce(Bind(this, [this](bool) {
        if (IsCollected()) FinalizeOffer();
    }));
}

// Can run twice, after a collection and again from OnDispose, hence the exchange on isSelling_.
void BaseOfferManager::FinalizeOffer() {
    if (std::exchange(isSelling_, false)) {
        Events().RemoveListener(AppEvents::PaymentSuccess, Bind(this, &BaseOfferManager::CollectedBonus));
    }
    UnSubscribeFirstShow();
    Features().UnbindActivity(*this, FeatureActivity::All);
    if (offerStrategy_) offerStrategy_->Stop();
    // The qualified call goes straight to the base. A plain OnDispose would call FinalizeOffer
    // again without end.
    BaseFeatureManager::OnDispose();
}

}  // namespace Features
