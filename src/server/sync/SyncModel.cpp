/*
 * Tracks which members of a record differ from what the server has, and turns them into updates.
 * An assignment reaches `OnAssigned`, which marks the member dirty and announces it; `GetSyncData`
 * later writes the dirty members, and either `SyncFinished` or `UpdateFields` settles them when
 * the server answers. All of this rests on one index per member, shared by the binding, the names,
 * the fragment writers, the flags and the event keys.
 */
#include "server/sync/SyncModel.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/events/GameEvents.h"
#include "core/timers/IDelayedCallService.h"
#include "server/sync/ServerSyncService.h"
#include "server/sync/Synced.h"
#include "util/log/AppLogger.h"

namespace Core {
namespace {

constexpr std::string_view kChannel = CoreLoggerChannels::ServerSyncApi;

bool AnySet(const std::vector<bool>& flags) {
    return std::ranges::find(flags, true) != flags.end();
}

}  // namespace

void SyncedMember::OnAssigned(bool changed) {
    if (!model_) return;
    // With a hook, each assignment counts as a change, even one of an equal value, and the
    // announcement goes through the main thread. Without one, only a real change counts and is
    // announced at once. A member not bound to a model does neither.
    if (afterAssignment_) {
        afterAssignment_();
        model_->NotifyProperty(index_);
    } else if (changed) {
        model_->Notify(index_);
    }
}

// A watched model is held by the service, so one that dies has nothing left to send.
SyncModel::~SyncModel() = default;

void SyncModel::SyncForce(Callback<void(bool)> callback) {
    if (!GameCore::Active()) return;
    // Marks the whole record modified, since a server that lacks it needs more than the latest
    // changes.
    if (IsUnknownToServer()) SyncState.SetModified();
    Game().SyncService->Sync(shared_from_this(), std::move(callback));
}

void SyncModel::Dispose() {
    if (std::exchange(disposed_, true) || !GameCore::Active()) return;
    GameEvents::UnBindSource(*this);
    const auto self = shared_from_this();
    // The outcome is ignored: a failed update, or a model that is not watched, finishes the
    // disposal too. `self` keeps the model alive until then.
    Game().SyncService->Sync(self, Bind(self, [this](bool) { FinishDisposing(); }));
}

void SyncModel::FinishDisposing() {
    if (!GameCore::Active()) return;
    ServerSyncService::DetachSync(shared_from_this());
    RequestBuilder = nullptr;
    SyncState.Dispose();
}

template <class Action>
void SyncModel::WithEventKey(std::string_view name, Action action) {
    // The two events use their name as key and members their index, so `action` must accept both
    // types. The third member gives 2. For an unknown name `action` does not run, and `Subscribe`
    // returns an empty token.
    if (name == OnServerUpdated || name == OnSyncFinished) return action(std::string(name));
    const auto found = std::ranges::find(SyncState.MembersNames, name);
    if (found == SyncState.MembersNames.end()) return AppLogger::LogErrorCh(kChannel, "Unknown field: {}", name);
    action(static_cast<int>(found - SyncState.MembersNames.begin()));
}

DisposeToken SyncModel::Subscribe(std::string_view name, Callback<void()> callback) {
    DisposeToken subscription;
    WithEventKey(name, [&](auto key) { subscription = GameEvents::AddListener(*this, key, callback); });
    return subscription;
}

void SyncModel::UnSubscribe(std::string_view name) {
    WithEventKey(name, [&](auto key) { GameEvents::RemoveListener(*this, key); });
}

void SyncModel::ServerUpdated() {
    GameEvents::Broadcast(*this, OnServerUpdated);
}

std::vector<std::string_view> SyncModel::GetChangedFields() const {
    std::vector<std::string_view> names;
    for (size_t i = 0; i < SyncState.Properties.size(); ++i) {
        if (SyncState.Properties[i]) names.push_back(SyncState.MembersNames[i]);
    }
    return names;
}

std::vector<std::string> SyncModel::GetSyncData(bool markFields) {
    if (!IsSynchronizable()) {
        AppLogger::LogErrorCh(kChannel, "Model does not implement ISynchronizable.");
        return {};
    }
    std::vector<std::string> data{Criteria()};
    if (data.front().empty()) {
        AppLogger::LogErrorCh(kChannel, "Model criteria are missing.");
        return {};
    }

    if (IsSentWhole()) {
        SyncState.SetModified();
    } else if (!SyncState.Modified || !AnySet(SyncState.Properties)) {
        // The criteria alone. No member gets marked as sent, so `SyncFinished` has no fragment to
        // look up.
        return data;
    }
    for (size_t i = 0; i < SyncState.Properties.size(); ++i) {
        const bool dirty = SyncState.Properties[i];
        // A clean member leaves an empty string to hold its place, since `SyncFinished` looks for
        // member i at i + 1. With only the second of three members dirty, the result is criteria,
        // "", its fragment, "".
        data.push_back(dirty ? SyncState.AddMembersData[i]() : "");
        if (dirty && markFields) SyncState.SyncProperties[i] = true;
    }
    return data;
}

void SyncModel::SyncFinished(const std::vector<std::string>& changes) {
    for (size_t i = 0; i < SyncState.Properties.size(); ++i) {
        // A member that changed again during the flight stays dirty.
        if (SyncState.SyncProperties[i]) SyncState.Properties[i] = changes.at(i + 1) != SyncState.AddMembersData[i]();
    }
    SyncState.Modified = AnySet(SyncState.Properties);
    // Freed before the broadcast, so that a subscriber can start the next update at once.
    SyncState.FreeSyncState();
    GameEvents::Broadcast(*this, OnSyncFinished);
}

std::vector<bool> SyncModel::UpdateFields(const SyncModel& model) {
    std::vector<bool> adopted(binding_.Members.size());
    if (!IsSynchronizable()) return adopted;
    // Members are paired by index below, which works only between two records of the same class.
    if (!model.IsSynchronizable() || *model.binding_.Class != *binding_.Class) {
        AppLogger::LogErrorCh(kChannel, "Model was not accepted for update.");
        return adopted;
    }

    bool anyKept = false;
    for (size_t i = 0; i < adopted.size(); ++i) {
        SyncedMember& local = *binding_.Members[i];
        const SyncedMember& server = *model.binding_.Members[i];
        if (local.Equals(server)) continue;
        // A kept member is dirty and holds `Modified` set, so a later pass sends it. Any other
        // takes the server's value, loses its flag and is reported as adopted.
        const bool kept = KeepsLocal(local);
        if (!kept) local.CopyFrom(server);
        SyncState.Properties[i] = kept;
        adopted[i] = !kept;
        anyKept |= kept;
    }
    SyncState.Modified = anyKept;
    // Sent even when no member differed.
    ServerUpdated();
    return adopted;
}

void SyncModel::AddMember(SyncedMember& member, std::string_view name, std::function<std::string()> fragment) {
    member.model_ = this;
    // Taken before the member is appended, so it equals the position in each list filled below.
    // All of them must grow together.
    member.index_ = static_cast<int>(binding_.Members.size());
    binding_.Members.push_back(&member);
    SyncState.MembersNames.push_back(name);
    SyncState.AddMembersData.push_back(std::move(fragment));
    SyncState.Properties.push_back(false);
    SyncState.SyncProperties.push_back(false);
}

void SyncModel::MarkDirty(int field) {
    SyncState.Modified = true;
    SyncState.Properties.at(field) = true;
}

void SyncModel::Notify(int field) {
    MarkDirty(field);
    AnnounceMember(field);
}

void SyncModel::NotifyProperty(int field) {
    // Marked at once, on the calling thread, so an update that leaves before the announcement
    // already carries the change. Without an active core the mark stays and the announcement is
    // skipped.
    MarkDirty(field);
    if (!GameCore::Active()) return;
    Timers().DoInMainThread(Bind(this, [this, field] { AnnounceMember(field); }));
}

void SyncModel::AnnounceMember(int field) {
    GameEvents::Broadcast(*this, field);
}

}  // namespace Core
