/*
 * Requests a slot's balance and the player's user data together and reports success once both are
 * stored. Receiver wraps each answer: it stores the record through a process method, then calls
 * DataPostProcess, which goes on only when both records are set. Failed requests and null answers
 * alike end in OnErrorCallback.
 */
#include "slots/engine/data/BaseSlotDataLoader.h"

#include "core/GameCore.h"
#include "core/timers/IDelayedCallService.h"
#include "server/requests/RequestBuilder.h"
#include "server/sync/ServerSyncService.h"
#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/BaseSlotUserData.h"

namespace SlotsEngine {
namespace {

using Core::RequestBuilder;

constexpr char kMissionSuffix[] = "_Mission";

std::shared_ptr<BaseSlotUserData> FindUnconfirmed(const std::string& recordId) {
    for (const auto& model : Core::Game().SyncService->Unconfirmed(typeid(BaseSlotUserData))) {
        auto record = std::static_pointer_cast<BaseSlotUserData>(model);
        // SlotId is optional, and one without a value equals no string, so such a record is passed
        // over.
        if (record->SlotId == recordId) return record;
    }
    return nullptr;
}

}  // namespace

template <class Model>
auto BaseSlotDataLoader::Receiver(void (BaseSlotDataLoader::*process)(std::shared_ptr<Model>)) {
    return Bind(this, [this, process](std::shared_ptr<Model> answer) {
        if (!answer) return OnErrorCallback(Core::ServerError::Error, {});
        (this->*process)(std::move(answer));
        DataPostProcess();
    });
}

void BaseSlotDataLoader::Load(bool isMission) {
    const std::string recordId = isMission ? promoId_ + kMissionSuffix : promoId_;
    UnconfirmedUserData = FindUnconfirmed(recordId);

    const auto onError = Bind(this, &BaseSlotDataLoader::OnErrorCallback);
    // The balance goes by the plain id even in a mission; for "abc" the requests then name "abc"
    // and "abc_Mission".
    RequestBuilder::PromoId(promoId_)
        .CreateRequest(Core::ServerEndPoints::SlotBalance)
        .SendRequest<BaseSlotBalance>(Receiver(&BaseSlotDataLoader::ProcessSlotBalance), onError);
    RequestBuilder::PromoId(recordId)
        .SetSync(true)
        .CreateRequest(Core::ServerEndPoints::UserSlotData)
        .SendRequest<BaseSlotUserData>(Receiver(&BaseSlotDataLoader::ProcessSlotUserData), onError);
}

void BaseSlotDataLoader::DataPostProcess() {
    if (!SlotBalance || !SlotUserData) return;
    // The deferred call holds its own copy of the listeners, because the event is emptied right
    // after this; a later pass raises none of them again.
    Core::Timers().DoInMainThread(Bind(this, [listeners = OnSuccess] { listeners.Raise(); }));
    OnSuccess.Clear();
}

void BaseSlotDataLoader::OnErrorCallback(Core::ServerError error, const Core::OnLoadingFailed&) {
    OnFailure.Raise();
    Core::Game().OnError(Core::Enums::ServerErrorToAppFail(error));
}

}  // namespace SlotsEngine
