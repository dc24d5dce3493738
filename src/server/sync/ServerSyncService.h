#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/objects/Component.h"

namespace Core {

class SyncModel;

/// Keeps the server's copy of the watched models up to date: every half minute, at a pause, and on request.
/// A model has at most one update in flight. A failed one is silent; its members go out with the next.
///
/// When the login ends, what was asked of a model while its update was in flight still leaves, right after that
/// update and ahead of the next login, though nobody hears of its outcome any more.
class ServerSyncService final : public Engine::Component {
public:
    using Model = std::shared_ptr<SyncModel>;

    /// Sends every modified model; one whose update is in flight follows it. `isLastSync` puts the next pass off.
    void SyncAll(bool isLastSync);
    /// Sends one watched model, modified or not, now or right after its update in flight. `callback` hears whether
    /// the server took it; for a model that is not watched it gets false at once.
    void Sync(const Model& model, Callback<void(bool)> callback = {});

    /// Runs `callback` once the server has taken an update of `model` that left after this call, however many fail
    /// first. That may be after a relogin, if the update was in flight then.
    void WhenStored(const Model& model, Callback<void()> callback);

    /// For a model whose login has ended: sends what has changed of it, after its update in flight if there is one, and
    /// ahead of the next login. Only `onStored` hears of the outcome, if the server takes it.
    static void SendLastUpdate(const Model& model, std::function<void()> onStored = {});
    /// Sends `model` through the game's service while its login lasts, and as its last update once it has ended.
    static void SendInItsLogin(const Model& model);

    /// The watched models of a class with changes that the server has not confirmed yet.
    std::vector<Model> Unconfirmed(std::type_index modelClass) const;

    /// The service keeps a watched model alive.
    void Attach(const Model& model);
    void Detach(const Model& model);
    /// The same on the game's service, when there is one.
    static void AttachSync(const Model& model);
    static void DetachSync(const Model& model);

private:
    using Callbacks = std::vector<Callback<void(bool)>>;

    /// What was asked of a model while its update was in flight.
    struct FollowUp {
        bool IsForced = false;
        Callbacks Waiting;
    };

    /// Does not hold its model: a model holds what its last update will tell, which holds the watches.
    struct StoreWatch {
        std::weak_ptr<SyncModel> Model;
        Callback<void()> OnStored;  // empty once it has run
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void SyncAllIfDue();
    bool IsWatched(const Model& model) const;
    void SendUpdate(const Model& model, Callbacks callbacks);
    static std::function<bool(const std::string&)> IsStoredBy(const Model& model);
    void EndUpdate(const Model& model, const Callbacks& callbacks, bool succeeded);
    /// Gives what tells the present watches of `model` that it is stored. It works without the service.
    std::function<void()> StoreNotice(const Model& model);
    void SendFollowUp(const Model& model);
    void CountEndedRequest();

    Engine::OrderedMap<std::type_index, std::vector<Model>> watchedCollection_;
    std::unordered_map<Model, FollowUp> followUps_;
    std::vector<std::shared_ptr<StoreWatch>> storeWatches_;
    int syncLength_ = 0;     // requests of the current pass that are still awaited
    double nextUpdate_ = 0;  // game time
};

}  // namespace Core
