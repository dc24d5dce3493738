#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/framework/FeatureActivity.h"
#include "features/loaders/ILoader.h"

namespace View {
class GridSystem;
}

namespace Features {

class FeaturesCollection;

/// Something that the server switches on for a player. It runs its loaders at start-up, has its configuration parsed
/// when they are done, and is active from then on while the clock and the player's mission allow.
class BaseFeatureManager : public Core::DisposableObject, public Engine::Tracked {
public:
    /// False when the feature has nothing to load.
    virtual bool Setup(FeaturesCollection& features, std::string promoId);
    /// Also the channel of its log lines.
    const std::string& PromoId() const { return promoId_; }

    // Loading

    /// The step of start-up that runs the present loaders one after another.
    virtual Routine GetLoadEnumerator();
    /// Starts them all at once.
    virtual void StartLoading();
    bool IsResourcesReady() const;
    bool IsReady() const { return isConfigParsed_ && IsResourcesReady(); }

    // Until it is parsed, a feature sorts last and is never due. Times are Unix seconds.

    virtual bool IsActive() const;
    virtual bool IsFirstShow() const { return false; }
    virtual int Priority() const { return isConfigParsed_ ? 1 : kLastPriority; }
    virtual int StartTime() const { return isConfigParsed_ ? 0 : kNever; }
    virtual int ActivationTime() const { return isConfigParsed_ ? 0 : kNever; }
    virtual int EndTime() const { return isConfigParsed_ ? 0 : 1; }
    virtual int MinUserMission() const { return isConfigParsed_ ? 0 : kNever; }

    // From the collection

    /// `value` is the time or the new mission.
    virtual void OnActivity(FeatureActivity /*activity*/, int /*value*/) {}
    virtual void OnActivityLobby(View::GridSystem& /*lobbyGrid*/) {}

protected:
    void OnDispose() override;

    virtual void CreateLoaders() = 0;
    /// Every loader is done and none has failed.
    virtual void OnBalanceLoaded() = 0;
    virtual void LoadResources() {}
    /// The lobby has room for a popup.
    virtual void OnFirstShow() {}

    /// One that is added after loading has begun starts at once. Null is skipped.
    void AddLoader(std::shared_ptr<ILoader> loader);
    void SubscribeFirstShow();
    void UnSubscribeFirstShow();
    FeaturesCollection& Features() const { return *features_; }

    bool isConfigParsed_ = false;
    bool isMinMissionAchieved_ = true;
    bool isStartTimeAchieved_ = true;
    bool isEndTimeNotReached_ = true;

private:
    static constexpr int kLastPriority = 999;
    static constexpr int kNever = std::numeric_limits<int>::max();

    void OnResource(ILoader& loader);
    void OnResourceLoadFailed();

    std::string promoId_;
    Ref<FeaturesCollection> features_;
    std::vector<std::shared_ptr<ILoader>> loadersList_;
    bool hasFailed_ = false;  // outlasts the loaders, which go when it fails
};

}  // namespace Features
