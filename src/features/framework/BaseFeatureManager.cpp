/*
 * Takes a feature from set-up through loading to the parsing of its configuration. Setup has the
 * derived class create its loaders, and each loader reports back to OnResource, which calls
 * OnBalanceLoaded once all are done or ends the feature when one has failed. Loaders may be added
 * while others run, so the loading loops work on copies of the list.
 */
#include "features/framework/BaseFeatureManager.h"

#include <algorithm>

#include "core/events/AppEvents.h"
#include "features/framework/FeaturesCollection.h"
#include "util/log/AppLogger.h"
#include "util/text/StringUtils.h"

namespace Features {

using Core::AppEvents;

bool BaseFeatureManager::Setup(FeaturesCollection& features, std::string promoId) {
    // The id and the collection are stored first, so that CreateLoaders can already use PromoId()
    // and Features().
    promoId_ = std::move(promoId);
    features_ = &features;
    CreateLoaders();
    if (!loadersList_.empty()) return true;
    Core::AppLogger::LogErrorCh(promoId_, "Feature setup error: no resources was provided.");
    return false;
}

Routine BaseFeatureManager::GetLoadEnumerator() {
    for (const auto& loader : std::vector(loadersList_)) {
        // A loader may be disposed while an earlier one is awaited, when the feature ends. The
        // copy keeps it alive, and this test skips it.
        if (!loader->IsLoaded() && !loader->IsDisposed()) co_await loader->GetLoadEnumerator();
    }
}

void BaseFeatureManager::StartLoading() {
    for (const auto& loader : std::vector(loadersList_)) {
        if (!loader->IsLoaded()) loader->Load();
    }
}

bool BaseFeatureManager::IsResourcesReady() const {
    // The flag is needed because all_of is true for an empty list, which is what Dispose leaves
    // behind after a failure.
    return !hasFailed_ &&
           std::ranges::all_of(loadersList_, [](const auto& each) { return each->IsLoaded() && !each->IsFailed(); });
}

bool BaseFeatureManager::IsActive() const {
    return IsReady() && isMinMissionAchieved_ && isStartTimeAchieved_ && isEndTimeNotReached_;
}

void BaseFeatureManager::OnDispose() {
    // The list is emptied before the first loader is disposed, so code that runs meanwhile finds
    // no loaders here.
    for (const auto& loader : std::exchange(loadersList_, {})) loader->Dispose();
}

void BaseFeatureManager::AddLoader(std::shared_ptr<ILoader> loader) {
    if (!loader) return;
    loader->AddLoadHandler(Bind(this, &BaseFeatureManager::OnResource));
    // Asked before the new loader joins the list, so only the earlier ones tell whether loading
    // has begun.
    if (std::ranges::any_of(loadersList_, &ILoader::IsRequested)) loader->Load();
    loadersList_.push_back(std::move(loader));
}

void BaseFeatureManager::SubscribeFirstShow() {
    Core::Events().AddListenerOnce(AppEvents::FeatureFirstShowAvailable, Bind(this, &BaseFeatureManager::OnFirstShow));
}

void BaseFeatureManager::UnSubscribeFirstShow() {
    Core::Events().RemoveListener(AppEvents::FeatureFirstShowAvailable, Bind(this, &BaseFeatureManager::OnFirstShow));
}

void BaseFeatureManager::OnResource(ILoader& /*loader*/) {
    if (IsResourcesReady()) {
        // A loader added after parsing also ends up here, and must not have the configuration
        // parsed again.
        if (!isConfigParsed_) OnBalanceLoaded();
    } else if (std::ranges::any_of(loadersList_, &ILoader::IsFailed)) {
        OnResourceLoadFailed();
    }
}

void BaseFeatureManager::OnResourceLoadFailed() {
    // The names are gathered before Dispose, which empties the list.
    std::vector<std::string> failed;
    for (const auto& loader : loadersList_) {
        if (loader->IsFailed()) failed.push_back(loader->ResourceType());
    }
    Core::AppLogger::LogErrorCh(promoId_, "Feature resources failed to load: {}", Core::StringUtils::Join(",", failed));
    hasFailed_ = true;
    Dispose();
}

}  // namespace Features
