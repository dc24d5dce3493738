#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "core/base/DisposableObject.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Describe.h"

namespace Core {
struct CoreActionResult;
class UserMissionData;
}  // namespace Core

namespace SlotsEngine {

class BaseSlotDataLoader;

/// Prepares one visit to a slot: it fetches the slot's data before the scene loads, and assembles the scene's parts
/// once that is up. There is one builder at a time. What a disposed one had queued or asked for is dropped.
class SlotBuilder : public Core::DisposableObject, public Engine::Tracked {
public:
    struct StartMissionPayload {
        int MissionId = 0;

        BOOST_DESCRIBE_CLASS(StartMissionPayload, (), (MissionId), (), ())
    };

    /// Queues the data loads among the preload actions; the caller queues the scene behind them. Empty, with nothing
    /// done, while the game core is not active.
    template <std::derived_from<SlotBuilder> T = SlotBuilder>
    static Ref<SlotBuilder> Build(std::string promoId) {
        return Install(std::make_unique<T>(std::move(promoId)));
    }
    /// Disposes the present builder, if there is one.
    static void StaticDestroy();

    explicit SlotBuilder(std::string promoId);
    ~SlotBuilder() override;

    const std::string& PromoId() const { return promoId_; }

protected:
    void OnDispose() override;

    virtual void LoadBalance();
    virtual void LoadUserMissionData();
    virtual void ProcessBalance();
    virtual void InitSlot();

private:
    static Ref<SlotBuilder> Install(std::unique_ptr<SlotBuilder> builder);

    void AddPreloadActions();
    /// The queue waits at `load` until `FinishLoad`.
    void AddLoad(void (SlotBuilder::*load)());
    void FinishLoad();
    void GiveUp();
    void OnUserMissionData(std::shared_ptr<Core::UserMissionData> record);
    int GetCurrentBetId() const;
    void OnSceneLoaded(const std::string& sceneName);

    std::string promoId_;
    std::unique_ptr<BaseSlotDataLoader> dataLoader_;
    std::shared_ptr<Core::CoreActionResult> waitForLoadBalance_;
    bool hasData_ = false;
    bool isSlotInited_ = false;
};

}  // namespace SlotsEngine
