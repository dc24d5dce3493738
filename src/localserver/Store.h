#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "localserver/Field.h"

namespace SQLite {
class Database;
}

namespace LocalServer {

/// What a record holds, and what its key is. The numbers are on disk.
enum class Kind {
    User = 0,        // no key
    Slot = 1,        // the slot id, with "_Mission" for mission play
    Mission = 2,     // the mission's number
    Promo = 3,       // the promo id
    Gift = 4,        // the id of a gift that has been collected
    Payment = 5,     // the receipt; one owner
    Social = 6,      // the social id; one owner
    Feedback = 7,    // an id of its own
    Credential = 8,  // the social id; no user: a password's salt and hash
    Secret = 9,      // no user, no key: what the server signs its sign-in tokens with
};

struct RecordId {
    std::string User;
    LocalServer::Kind Kind = Kind::User;
    std::string Key;
};

/// The accounts on disk, each a set of JSON records. Several stores may have the same directory open.
class Store {
public:
    explicit Store(const std::filesystem::path& directory);
    ~Store();

    /// Runs `work` with no other writer. Its changes are flushed to disk on return, or undone if it throws.
    /// Threads that share a store use it only from here.
    void Transact(const std::function<void()>& work);

    std::optional<Json> Find(const RecordId& id) const;

    /// The user who has a record with this key, for the kinds that have one owner.
    std::optional<std::string> Owner(Kind kind, const std::string& key) const;

    /// Every record of a kind that the user has, as an object by key.
    Json All(const std::string& user, Kind kind) const;

    /// Replaces the record's top-level members by those of `changes`, and makes the record when there is none.
    void Merge(const RecordId& id, const Json& changes);

    void EraseAll(const std::string& user, Kind kind);

private:
    std::unique_ptr<SQLite::Database> database_;
    std::mutex mutex_;
};

}  // namespace LocalServer
