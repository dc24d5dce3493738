/*
 * Sends the changes of watched models to the server, in timed passes or on request, and keeps each
 * model to one update in flight. `SendUpdate` marks the flight and takes the changes; its answer
 * or error ends the flight and goes through `EndUpdate`, which sends what was asked for meanwhile
 * and then calls the waiting callbacks. `SyncStarted` decides between sending now and leaving a
 * follow-up. Once the service is gone, the late handlers of the request take over, and what is
 * still due waits in the model's own `SyncState`.
 */
#include "server/sync/ServerSyncService.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "server/requests/RequestBuilder.h"
#include "server/requests/ServerConnector.h"
#include "server/sync/SyncModel.h"
#include "util/text/StringUtils.h"

namespace Core {
namespace {

constexpr double kPeriodsAfterLastSync = 50000;

// Expects the criteria fragment first and the member fragments after it. Criteria "Id":7 with the
// member "Level":3 become "Id":7 beside a "JsonValue" that holds "Level":3.
std::string WrapWhole(const std::vector<std::string>& changes) {
    const std::vector<std::string> members(changes.begin() + 1, changes.end());
    return StringUtils::JoinJSON({changes.front(), "\"JsonValue\":" + StringUtils::JoinJSON(members)});
}

// `SyncModel` has virtual methods, so `typeid` on the reference gives the class of the actual
// object. Attaching, detaching and looking up must all use this key.
std::type_index ClassOf(const SyncModel& model) {
    return typeid(model);
}

/// An update whose answer comes after its login has ended ends its flight there, and lets a last one follow.
RequestModel UpdateRequest(const ServerSyncService::Model& model, const std::string& data,
                           const std::function<void()>& notifyStored,
                           const std::function<bool(const std::string&)>& isStored) {
    RequestModel request = model->RequestBuilder->Put().SetSync(false).DuplicateRequest(data);
    // The flight has to be freed first: `SendLastUpdate` merely queues while `SyncStarted` is set.
    // The due flag and the notice are taken out before the call, so one request covers them once.
    const auto endFlight = [model] {
        model->SyncState.FreeSyncState();
        if (!std::exchange(model->SyncState.IsLastUpdateDue, false)) return;
        ServerSyncService::SendLastUpdate(model, std::exchange(model->SyncState.LastUpdateStored, {}));
    };
    // Holds the model and plain functions but no service, so it can run after the service has
    // gone.
    request.OnLateAnswer = Unowned([notifyStored, isStored, endFlight](const std::string& answer) {
        if (isStored(answer)) notifyStored();
        endFlight();
    });
    request.OnLateFailure = Unowned(endFlight);
    return request;
}

}  // namespace

void ServerSyncService::OnCreate() {
    nextUpdate_ = GameConfig::SyncFrequence;
    if (!GameCore::Active()) return;
    // Losing focus runs the same check as each frame does: it sends only if a pass is due.
    Events().AddListener(AppEvents::GameUnFocus, Bind(this, &ServerSyncService::SyncAllIfDue));
}

void ServerSyncService::OnLateUpdate() {
    SyncAllIfDue();
}

void ServerSyncService::SyncAllIfDue() {
    if (Engine::Clock::GameTime() >= nextUpdate_) SyncAll(false);
}

void ServerSyncService::SyncAll(bool isLastSync) {
    // Set before the check for an active core, so a pass that cannot run is put off too and not
    // retried every frame. With a period of 30 seconds, a last sync moves the next pass 1,500,000
    // seconds away.
    nextUpdate_ = Engine::Clock::GameTime() + GameConfig::SyncFrequence * (isLastSync ? kPeriodsAfterLastSync : 1);
    if (!GameCore::Active()) return;

    syncLength_ = 0;
    Events().Broadcast(AppEvents::SyncStarted);
    for (const auto& [type, models] : watchedCollection_) {
        for (const Model& model : models) {
            if (!model->SyncState.EnableSync || !model->SyncState.Modified) continue;
            if (model->SyncState.SyncStarted) {
                // `try_emplace` keeps a follow-up that is already there, with its force flag and
                // callbacks. A new one is not forced, so it leaves only if the model is still
                // modified when the flight ends.
                followUps_.try_emplace(model);
                continue;
            }
            // Counted before sending, so that the end of this request finds itself in the count.
            ++syncLength_;
            SendUpdate(model, {});
        }
    }
}

void ServerSyncService::Sync(const Model& model, Callback<void(bool)> callback) {
    if (!IsWatched(model)) return callback(false);
    if (!model->SyncState.SyncStarted) return SendUpdate(model, {std::move(callback)});

    // Several requests during one flight share a single follow-up, and every callback hears the
    // outcome of that one update.
    FollowUp& followUp = followUps_[model];
    followUp.IsForced = true;
    followUp.Waiting.push_back(std::move(callback));
}

void ServerSyncService::WhenStored(const Model& model, Callback<void()> callback) {
    storeWatches_.emplace_back(new StoreWatch{model, std::move(callback)});
}

void ServerSyncService::SendUpdate(const Model& model, Callbacks callbacks) {
    // Collects the watches before the update leaves: one registered during the flight waits for a
    // later update.
    const std::function<void()> notifyStored = StoreNotice(model);
    model->SyncState.SyncStarted = true;
    const std::vector<std::string> changes = model->GetSyncData(true);

    const auto onAnswer = [=, this](const std::string& answer) {
        // Three cases: an empty answer accepts what was sent; a readable copy replaces it; text
        // that cannot be read counts as a failure, so the flight ends, the changes stay dirty and
        // the callbacks get false.
        const Model copy = answer.empty() ? nullptr : model->binding_.ReadCopy(answer);
        if (answer.empty() || copy) notifyStored();
        // A subscriber's fault must not keep the model in flight for good.
        Engine::Guarded("update", [&] {
            if (answer.empty()) return model->SyncFinished(changes);
            // Freed before the fields are updated, because a subscriber told by `UpdateFields` may
            // sync the model again and should find no flight.
            model->SyncState.FreeSyncState();
            if (copy) model->UpdateFields(*copy);
        });
        EndUpdate(model, callbacks, answer.empty() || copy);
    };
    const auto onError = [=, this](ServerError, const OnLoadingFailed&) {
        model->SyncState.FreeSyncState();
        EndUpdate(model, callbacks, false);
    };
    const std::string data = model->IsSentWhole() ? WrapWhole(changes) : StringUtils::JoinJSON(changes);
    UpdateRequest(model, data, notifyStored, IsStoredBy(model)).SendForText(Bind(this, onAnswer), Bind(this, onError));
}

void ServerSyncService::SendLastUpdate(const Model& model, std::function<void()> onStored) {
    if (!model->RequestBuilder) return;
    // Chains the new notice to the one already waiting, so that several calls during one flight
    // end in one last update that tells them all.
    std::function<void()> notify = [earlier = std::exchange(model->SyncState.LastUpdateStored, {}), onStored] {
        if (earlier) earlier();
        if (onStored) onStored();
    };
    if (model->SyncState.SyncStarted) {
        model->SyncState.IsLastUpdateDue = true;
        model->SyncState.LastUpdateStored = std::move(notify);
        return;
    }
    const std::vector<std::string> changes = model->GetSyncData(true);
    if (changes.empty()) return;  // the model cannot say which record it is, which has been logged
    model->SyncState.SyncStarted = true;
    const std::string data = model->IsSentWhole() ? WrapWhole(changes) : StringUtils::JoinJSON(changes);
    ServerConnector::Instance()->MakeLateRequest(UpdateRequest(model, data, notify, IsStoredBy(model)));
}

/// An empty answer, or the server's copy, which wins.
std::function<bool(const std::string&)> ServerSyncService::IsStoredBy(const Model& model) {
    // The copy is parsed only to see whether it can be read. A late answer does not change the
    // members.
    return [model](const std::string& answer) { return answer.empty() || model->binding_.ReadCopy(answer); };
}

void ServerSyncService::SendInItsLogin(const Model& model) {
    // `Sync` would refuse a model that is not watched, so such a model takes the other path even
    // while the login lasts.
    if (GameCore::Active() && Game().SyncService && Game().SyncService->IsWatched(model)) {
        return Game().SyncService->Sync(model);
    }
    SendLastUpdate(model);
}

// The core goes, and with it every callback that waits here. What was due of a model in flight stays due.
void ServerSyncService::OnDestroy() {
    for (const auto& [model, followUp] : followUps_) {
        const bool isDue = followUp.IsForced || (model->SyncState.EnableSync && model->SyncState.Modified);
        // The model is normally still in flight here, so this leaves the update in its
        // `SyncState`, and the late handlers send it. The notice carries the store watches over;
        // the callbacks in `Waiting` are dropped.
        if (isDue) SendLastUpdate(model, StoreNotice(model));
    }
    followUps_.clear();
}

void ServerSyncService::EndUpdate(const Model& model, const Callbacks& callbacks, bool succeeded) {
    CountEndedRequest();
    // The follow-up leaves first: one of the callbacks may be the end of the model's `Dispose`.
    SendFollowUp(model);
    // Guarded one by one, so that a fault in one callback does not keep the others from hearing.
    for (const auto& callback : callbacks) Engine::Guarded("update callback", [&] { callback(succeeded); });
}

std::function<void()> ServerSyncService::StoreNotice(const Model& model) {
    std::erase_if(storeWatches_, [](const auto& watch) { return watch->OnStored.IsEmpty(); });
    // The watches are shared, not copied. If an update fails, its watches are still in
    // `storeWatches_` and go into the next notice.
    auto watches = storeWatches_;
    std::erase_if(watches, [&](const auto& watch) { return watch->Model.lock() != model; });
    return [watches] {
        // The callback is taken out before it runs, so another notice with the same watch cannot
        // run it again, and the empty slot lets the next `StoreNotice` drop the watch.
        for (const auto& watch : watches) Engine::Guarded("update stored", std::exchange(watch->OnStored, {}));
    };
}

void ServerSyncService::SendFollowUp(const Model& model) {
    if (model->SyncState.SyncStarted) return;  // a subscriber has sent one; ours follows that
    // Taken out of the map before sending, so that requests during the new flight start a fresh
    // follow-up.
    auto asked = followUps_.extract(model);
    if (!asked) return;

    FollowUp& followUp = asked.mapped();
    const bool isDue = followUp.IsForced || (model->SyncState.EnableSync && model->SyncState.Modified);
    if (isDue && IsWatched(model)) return SendUpdate(model, std::move(followUp.Waiting));
    // Callbacks wait only in a forced follow-up, so they get here when the model was detached
    // during the flight.
    for (const auto& callback : followUp.Waiting) callback(false);
}

void ServerSyncService::CountEndedRequest() {
    // With two requests counted, the first end leaves 1 and returns; the second reaches 0 and
    // broadcasts. The test for 0 keeps an update outside a pass from taking the count below zero.
    if (syncLength_ == 0 || --syncLength_ > 0) return;
    if (GameCore::Active()) Events().Broadcast(AppEvents::SyncComplete);
}

bool ServerSyncService::IsWatched(const Model& model) const {
    const auto list = watchedCollection_.find(ClassOf(*model));
    return list != watchedCollection_.end() && std::ranges::find(list->second, model) != list->second.end();
}

std::vector<ServerSyncService::Model> ServerSyncService::Unconfirmed(std::type_index modelClass) const {
    const auto list = watchedCollection_.find(modelClass);
    std::vector<Model> models = list == watchedCollection_.end() ? std::vector<Model>() : list->second;
    // `Modified` stays set during a flight, so models whose update is still unanswered are
    // included.
    std::erase_if(models, [](const Model& model) { return !model->SyncState.Modified; });
    return models;
}

void ServerSyncService::Attach(const Model& model) {
    // A second entry would make a pass handle the model twice.
    if (!model->IsSynchronizable() || IsWatched(model)) return;
    model->SyncState.EnableSync = true;
    watchedCollection_[ClassOf(*model)].push_back(model);
}

void ServerSyncService::Detach(const Model& model) {
    if (IsWatched(model)) std::erase(watchedCollection_.at(ClassOf(*model)), model);
}

void ServerSyncService::AttachSync(const Model& model) {
    if (GameCore::Active() && Game().SyncService) Game().SyncService->Attach(model);
}

void ServerSyncService::DetachSync(const Model& model) {
    if (GameCore::Active() && Game().SyncService) Game().SyncService->Detach(model);
}

}  // namespace Core
