#include "localserver/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

constexpr int kBusyTimeoutMs = 10'000;

constexpr char kSetUp[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS records (
        user TEXT NOT NULL,
        kind INTEGER NOT NULL,
        key TEXT NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (user, kind, key));
    CREATE INDEX IF NOT EXISTS owners ON records (kind, key);
    COMMIT;
)";

template <typename... Values>
SQLite::Statement Prepare(const SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

}  // namespace

Store::Store(const std::filesystem::path& directory) {
    create_directories(directory);
    const std::string file = directory / "accounts.sqlite";
    try {
        database_ =
            std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
        database_->exec(kSetUp);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

Store::~Store() = default;

void Store::Transact(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction(*database_, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::optional<Json> Store::Find(const RecordId& id) const {
    auto query = Prepare(*database_, "SELECT json FROM records WHERE user = ? AND kind = ? AND key = ?", id.User,
                         static_cast<int>(id.Kind), id.Key);
    if (!query.executeStep()) return std::nullopt;
    return Json::parse(query.getColumn(0).getString());
}

std::optional<std::string> Store::Owner(Kind kind, const std::string& key) const {
    auto query =
        Prepare(*database_, "SELECT user FROM records WHERE kind = ? AND key = ?", static_cast<int>(kind), key);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

Json Store::All(const std::string& user, Kind kind) const {
    auto query =
        Prepare(*database_, "SELECT key, json FROM records WHERE user = ? AND kind = ?", user, static_cast<int>(kind));
    Json records = Json::object();
    while (query.executeStep()) records[query.getColumn(0).getString()] = Json::parse(query.getColumn(1).getString());
    return records;
}

void Store::Merge(const RecordId& id, const Json& changes) {
    const std::optional<Json> stored = Find(id);
    Json record = stored.value_or(Json::object());
    record.update(changes);
    if (stored && *stored == record) return;  // saves a flush

    Prepare(*database_, "INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?)", id.User, static_cast<int>(id.Kind),
            id.Key, record.dump())
        .exec();
}

void Store::EraseAll(const std::string& user, Kind kind) {
    Prepare(*database_, "DELETE FROM records WHERE user = ? AND kind = ?", user, static_cast<int>(kind)).exec();
}

}  // namespace LocalServer
