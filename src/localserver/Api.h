#pragma once

#include <string>
#include <string_view>

#include "localserver/Exchange.h"
#include "localserver/Field.h"

namespace LocalServer {

struct Catalog;
struct RecordId;
class SocialSignIn;
class Store;

/// The game server's endpoints. The game credits everything itself; these store what it sends, and never add to it.
class Api {
public:
    Api(const Catalog& catalog, Store& store, const SocialSignIn& signIn, std::string salt, std::string cdnUrl);

    /// Answers "api/<endpoint>" as one transaction. Throws `Refusal` or `BadData`, and has then stored nothing.
    Response Serve(std::string_view endpoint, const std::string& body);

private:
    /// A request whose signature has been checked.
    struct Call {
        std::string User;
        Field Data;
    };

    // Reads, and the payment report, answer with JSON. Writes have no result, on purpose: the game takes any body for
    // the server's copy of the record, over whatever it has won meanwhile.
    struct Endpoint {
        std::string_view Path;
        Json (Api::*Read)(const Call&) = nullptr;
        void (Api::*Write)(const Call&) = nullptr;
        bool NeedsAccount = true;
    };
    static const Endpoint& FindEndpoint(std::string_view path);

    // The account
    Json Register(const Call& call);
    Json Login(const Call& call);
    Json GetUser(const Call& call);
    void PutUser(const Call& call);
    void CollectGift(const Call& call);
    Json RecordPayment(const Call& call);
    void MarkGranted(const std::string& userId, const Field& transactionIds);
    void PutFeedback(const Call& call);

    // The same for every player
    Json GetSlot(const Call& call);
    Json GetMissions(const Call& call);
    Json GetOffer(const Call& call);
    Json GetPrices(const Call& call);

    // The player's records
    Json GetSlotRecord(const Call& call);
    void PutSlotRecord(const Call& call);
    Json GetMissionRecord(const Call& call);
    void PutMissionRecord(const Call& call);
    Json GetPromoRecord(const Call& call);
    void PutPromoRecord(const Call& call);

    // The social account
    Json SyncSocial(const Call& call);
    void ChooseUser(const Call& call);
    Json GetProfile(const Call& call);

    Json StartSession(const std::string& userId);
    Json User(const std::string& userId) const;
    const Json& BetsOf(const Field& slotRecordId) const;
    RecordId SlotRecord(const Call& call);
    RecordId MissionRecord(const Call& call);
    void CreateIfMissing(const RecordId& id, const Json& members);
    void Link(const std::string& userId, const Json& profile);

    const Catalog& catalog_;
    Store& store_;
    const SocialSignIn& signIn_;
    std::string salt_;
    std::string cdnUrl_;
};

}  // namespace LocalServer
