#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/base/DisposableObject.h"
#include "engine/base/Callback.h"
#include "engine/reflect/Describe.h"
#include "server/sync/SyncState.h"

namespace Core {

class RequestBuilder;
class SyncedMember;

/// A record that the server keeps and the game changes. It remembers which members are dirty, writes them as an update,
/// takes the server's copy back, and tells views of changes. Synced.h shows how to declare one. Always held by
/// `shared_ptr`. A record without synchronised members is merely an answer.
class SyncModel : public Engine::Tracked, public std::enable_shared_from_this<SyncModel> {
public:
    // The two events that can be subscribed to besides the members.
    static constexpr char OnServerUpdated[] = "OnServerUpdated";
    static constexpr char OnSyncFinished[] = "OnSyncFinished";

    SyncModel() = default;
    SyncModel(const SyncModel&) = delete;
    SyncModel& operator=(const SyncModel&) = delete;
    virtual ~SyncModel();

    /// Sends the dirty members now, or right after the update in flight. `callback` hears whether the server took them.
    void SyncForce(Callback<void(bool)> callback = {});
    /// Sends a last update and stops being watched.
    virtual void Dispose();

    /// A member or event has one subscriber: a second replaces the first.
    DisposeToken Subscribe(std::string_view name, Callback<void()> callback);
    void UnSubscribe(std::string_view name);
    void ServerUpdated();

    bool IsSynchronizable() const { return binding_.Class != nullptr; }
    /// The members that say which record an update is for, as JSON fragments.
    virtual std::string Criteria() const { return {}; }
    std::vector<std::string_view> GetChangedFields() const;
    /// The criteria; then, if anything is dirty, each member's fragment, empty for a clean one.
    std::vector<std::string> GetSyncData(bool markFields);

    // The two outcomes of an update.

    /// The server took `changes`, as `GetSyncData` gave them.
    void SyncFinished(const std::vector<std::string>& changes);
    /// The server answered with its copy, which wins. Gives the members that changed.
    std::vector<bool> UpdateFields(const SyncModel& model);

    Core::SyncState SyncState;
    /// Its endpoint receives the updates.
    std::shared_ptr<Core::RequestBuilder> RequestBuilder;

protected:
    /// The constructor of a class with synchronised members calls this. Defined in SyncBinding.h.
    template <class Model>
    void BindMembers(Model& self);

    /// Every update carries all members, inside "JsonValue".
    virtual bool IsSentWhole() const { return false; }
    /// Lacking an id, the record is new to the server, which then needs all of it.
    virtual bool IsUnknownToServer() const { return false; }
    /// Whether `member` holds against the server's copy for now, and stays dirty.
    virtual bool KeepsLocal(const SyncedMember& /*member*/) const { return false; }

private:
    friend class ServerSyncService;
    friend class SyncedMember;

    struct Binding {
        const std::type_info* Class = nullptr;
        std::vector<SyncedMember*> Members;
        std::shared_ptr<SyncModel> (*ReadCopy)(const std::string& text) = nullptr;  // null when unreadable
    };

    void AddMember(SyncedMember& member, std::string_view name, std::function<std::string()> fragment);
    void MarkDirty(int field);
    void Notify(int field);
    void NotifyProperty(int field);
    void AnnounceMember(int field);
    void FinishDisposing();
    template <class Action>
    void WithEventKey(std::string_view name, Action action);

    Binding binding_;
    bool disposed_ = false;
};

}  // namespace Core
