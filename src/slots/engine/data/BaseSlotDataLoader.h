#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "server/requests/ServerError.h"

namespace SlotsEngine {

struct BaseSlotBalance;
class BaseSlotUserData;

/// Fetches the two records that a slot needs before its scene can be assembled. A failure goes to the game core, and
/// nothing is tried again. Destroying the loader drops its late answers.
class BaseSlotDataLoader : public Engine::Tracked {
public:
    explicit BaseSlotDataLoader(std::string promoId) : promoId_(std::move(promoId)) {}
    virtual ~BaseSlotDataLoader() = default;

    /// Sends both requests. In a mission the player has a second record on the same machine.
    virtual void Load(bool isMission);

    /// Raised once, a frame after the later answer.
    Event<> OnSuccess;
    /// Raised at each failed answer, before the game core hears of it.
    Event<> OnFailure;
    std::shared_ptr<const BaseSlotBalance> SlotBalance;
    /// Watched by the synchronisation service.
    std::shared_ptr<BaseSlotUserData> SlotUserData;
    /// The same record from an earlier visit, if the server still lacked some of its changes when it was asked.
    std::shared_ptr<BaseSlotUserData> UnconfirmedUserData;

protected:
    virtual void ProcessSlotBalance(std::shared_ptr<BaseSlotBalance> data) { SlotBalance = std::move(data); }
    virtual void ProcessSlotUserData(std::shared_ptr<BaseSlotUserData> data) { SlotUserData = std::move(data); }
    virtual void DataPostProcess();

private:
    template <class Model>
    auto Receiver(void (BaseSlotDataLoader::*process)(std::shared_ptr<Model>));
    void OnErrorCallback(Core::ServerError error, const Core::OnLoadingFailed&);

    std::string promoId_;
};

}  // namespace SlotsEngine
