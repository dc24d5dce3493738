/*
 * Answers the game's requests from a constant catalog and a store of records addressed by user,
 * kind and key. Serve picks the endpoint, checks the signature, parses the data and runs one
 * handler inside a store transaction. Handlers refuse by throwing, which also abandons what they
 * have stored so far. Records with known starting values are created on first use by SlotRecord
 * and MissionRecord, so reads and writes of them may come in either order.
 */
#include "localserver/Api.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "localserver/Catalog.h"
#include "localserver/SignedForm.h"
#include "localserver/SocialSignIn.h"
#include "localserver/Store.h"

namespace LocalServer {
namespace {

// Twelve bytes make an id of 24 hex digits. IsWellFormedId takes its length from here too, so
// another value would make Login refuse the ids already handed out.
constexpr size_t kIdBytes = 12;
constexpr std::string_view kMissionSuffix = "_Mission";
constexpr double kCentsPerDollar = 100;

// The numbers go out in SyncSocial's answer, so they are part of the protocol with the game.
enum class SyncStatus { SyncedNew = 0, HadAnotherSync = 1 };

/// A user's id is all that protects the account, so it has to be unguessable.
std::string NewId() {
    std::array<unsigned char, kIdBytes> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random numbers are available");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Accepts exactly the spelling that NewId produces. Upper-case digits are refused, so one id
// cannot be written in two ways and open two accounts.
bool IsWellFormedId(const std::string& id) {
    return id.size() == 2 * kIdBytes && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

int64_t UnixTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

/// The game asks with a number and writes back the text that it was answered with.
int32_t MissionNumber(const Field& id) {
    // The number 7 and the text "7" both give 7, and so lead to the same record.
    if (!id.Value().is_string()) return id.Int();
    const std::string& text = id.Text();
    int32_t number = 0;
    // Parsing stops at the first character that does not fit: "12a" gives 12 with end short of the
    // text's end. A number beyond 32 bits sets error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Only the one spelling, so that "01" and "-0" make no second record of a mission.
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    id.Require(isWhole && text == std::to_string(number), "must be a mission's number");
    return number;
}

Json Filter(const Json& items, const auto& keep) {
    // Starts as an array, so that keeping nothing gives [] and not null.
    Json kept = Json::array();
    std::copy_if(items.begin(), items.end(), std::back_inserter(kept), keep);
    return kept;
}

}  // namespace

// The catalog, the store and the sign-in are held by reference and must outlive this object. The
// two strings are its own.
Api::Api(const Catalog& catalog, Store& store, const SocialSignIn& signIn, std::string salt, std::string cdnUrl)
    : catalog_(catalog), store_(store), signIn_(signIn), salt_(std::move(salt)), cdnUrl_(std::move(cdnUrl)) {}

const Api::Endpoint& Api::FindEndpoint(std::string_view path) {
    // Each row sets exactly one of Read and Write, and Serve relies on that to choose the call.
    // Only register and login do without an account, because they are what creates one.
    static constexpr Endpoint kEndpoints[] = {
        {.Path = "register", .Read = &Api::Register, .NeedsAccount = false},
        {.Path = "login", .Read = &Api::Login, .NeedsAccount = false},
        {.Path = "user-main", .Read = &Api::GetUser},
        {.Path = "user-main/put", .Write = &Api::PutUser},
        {.Path = "user-gift", .Write = &Api::CollectGift},
        {.Path = "payment", .Read = &Api::RecordPayment},
        {.Path = "user-feedback/put", .Write = &Api::PutFeedback},
        {.Path = "slots", .Read = &Api::GetSlot},
        {.Path = "missions", .Read = &Api::GetMissions},
        {.Path = "offers", .Read = &Api::GetOffer},
        {.Path = "prices", .Read = &Api::GetPrices},
        {.Path = "user-slot-data", .Read = &Api::GetSlotRecord},
        {.Path = "user-slot-data/put", .Write = &Api::PutSlotRecord},
        {.Path = "user-mission-data", .Read = &Api::GetMissionRecord},
        {.Path = "user-mission-data/put", .Write = &Api::PutMissionRecord},
        {.Path = "user-data", .Read = &Api::GetPromoRecord},
        {.Path = "user-data/put", .Write = &Api::PutPromoRecord},
        {.Path = "facebook-sync", .Read = &Api::SyncSocial},
        {.Path = "facebook-choose-user", .Write = &Api::ChooseUser},
        {.Path = "user-profile", .Read = &Api::GetProfile},
    };
    for (const Endpoint& endpoint : kEndpoints) {
        if (endpoint.Path == path) return endpoint;
    }
    throw Refusal(Status::kNotFound, "no such endpoint");
}

Response Api::Serve(std::string_view path, const std::string& body) {
    // The game's error report is its one unsigned request. It already stands in the game's log on this machine.
    if (path == "logError") {
        ParseJson(body, "the report");
        return {};
    }

    const Endpoint& endpoint = FindEndpoint(path);
    const SignedForm form(body);
    // Comes before the data is parsed, so a handler sees only data that was signed with the salt.
    if (!form.IsSignedWith(salt_)) throw Refusal(Status::kForbidden, "the signature is wrong");
    const Json data = ParseJson(form.Data(), "data");
    const Call call{form.UserId(), Field(data, "data")};

    Response response;
    store_.Transact([&] {
        // Looked up inside the transaction, together with the handler's own reads and writes.
        // Handlers can therefore call User() on the caller without testing for a missing record.
        if (endpoint.NeedsAccount && !store_.Find({call.User})) throw Refusal(Status::kForbidden, "no such user");
        // Returns with the response still in its default state, which is how a write answers
        // without a body.
        if (endpoint.Write) return (this->*endpoint.Write)(call);
        response = {Status::kOk, (this->*endpoint.Read)(call).dump(), "application/json"};
    });
    return response;
}

// The account

Json Api::Register(const Call&) {
    return StartSession(NewId());
}

/// An unknown id gets a new account: the game never registers again, so a refusal would lock that player out for good.
Json Api::Login(const Call& call) {
    if (!IsWellFormedId(call.User)) throw Refusal(Status::kForbidden, "the user id is malformed");
    return StartSession(call.User);
}

// Shared by Register and Login: makes sure that the account exists, notes the login and gathers
// what the game needs to start.
Json Api::StartSession(const std::string& userId) {
    Json newUser = catalog_.NewUser;
    newUser.update({{"Id", userId}, {"CreatedAt", UnixTime()}});
    // Leaves an existing account as it is, so the catalog's starting values count only the first
    // time. The login time is merged separately because it changes at each session.
    CreateIfMissing({userId}, newUser);
    store_.Merge({userId}, {{"LastLoginTime", UnixTime()}});

    const Json user = User(userId);
    const auto missions = catalog_.Missions.find(user.at("CurrentPlanet"));
    const Json collected = store_.All(userId, Kind::Gift);
    // A gift is offered until CollectGift has stored a record under its id.
    const auto isWaiting = [&](const Json& gift) { return !collected.contains(gift.at("Id").get<std::string>()); };

    Json answer = {{"Id", userId},
                   {"User", user},
                   {"Settings", catalog_.Settings},
                   {"Prices", catalog_.Prices},
                   {"Planets", catalog_.Planets},
                   {"Missions", missions == catalog_.Missions.end() ? Json::array() : missions->second},
                   {"Gifts", Filter(catalog_.Gifts, isWaiting)},
                   {"AvailableOffers", Json::array()},
                   {"AvailableSlots", Json::array()}};
    // Changes the answer's copy of the settings, not the catalog.
    answer["Settings"]["Urls"]["Cdn"] = cdnUrl_;
    // Offers and slots go out as ids only. The game fetches the contents with GetOffer and
    // GetSlot.
    for (const Json& offer : catalog_.Offers) answer["AvailableOffers"].push_back(offer.at("PromoId"));
    for (const auto& [id, slot] : catalog_.Slots) answer["AvailableSlots"].push_back(id);
    return answer;
}

Json Api::GetUser(const Call& call) {
    return User(call.User);
}

/// What is not listed is the server's to set, such as "MoneySpent", "IsDev" and "SocialId", and is ignored.
void Api::PutUser(const Call& call) {
    if (call.Data["Id"].Text() != call.User) throw Refusal(Status::kForbidden, "data.Id is not the caller's");
    // Runs in the same transaction as the merge below, so a purchase is marked as granted exactly
    // when the balance that includes it is stored.
    if (const auto granted = call.Data.Find("GrantedTransactions")) MarkGranted(call.User, *granted);
    store_.Merge({call.User}, Pick(call.Data, {{"Coins", Shape::Amount},
                                               {"Gems", Shape::Amount},
                                               {"Experience", Shape::Amount},
                                               {"Bet", Shape::Amount},
                                               {"CurrentPlanet", Shape::Text},
                                               {"CurrentMission", Shape::Int},
                                               {"OpenSlots", Shape::Texts},
                                               {"GDPR", Shape::Bool}}));
}

void Api::CollectGift(const Call& call) {
    // The game encodes this one report twice.
    const Json decoded = ParseJson(call.Data.Text(), "the gift");
    const Field report(decoded, "the gift");
    const std::string& id = report["Id"].Text();
    // Only gifts in the catalog get a record, so made-up ids cannot fill the store.
    report["Id"].Require(FindBy(catalog_.Gifts, "Id", id) != nullptr, "is not known");
    // A repeated report finds the record and keeps the first time. A report with Collected false
    // stores nothing, and the gift stays on offer.
    if (report["Collected"].Bool()) CreateIfMissing({call.User, Kind::Gift, id}, {{"CollectedAt", UnixTime()}});
}

/// A receipt that this player reported before is answered with whether its grant has been stored with the coins that
/// it brought, so that a game that was stopped in between grants it neither twice nor never.
Json Api::RecordPayment(const Call& call) {
    const std::string& receipt = call.Data["Receipts"].Name();
    // The search covers the payments of all users, since a receipt may count for one account only.
    if (const auto buyer = store_.Owner(Kind::Payment, receipt)) {
        if (*buyer != call.User) throw Refusal(Status::kConflict, "the receipt belongs to another user");
        const Json recorded = store_.Find({call.User, Kind::Payment, receipt}).value();
        // The member is missing until MarkGranted writes it, and a missing one reads as not
        // granted.
        return {{"Granted", recorded.value("Granted", false)}};
    }

    const Json* price = FindBy(catalog_.Prices, "Id", call.Data["PriceId"].Text());
    call.Data["PriceId"].Require(price != nullptr, "is not a known price");
    Json payment = Pick(call.Data, {{"PriceId", Shape::Text},
                                    {"TransactionId", Shape::Text},
                                    {"Scene", Shape::Text, true},
                                    {"Status", Shape::Text, true},
                                    {"ProductInfo", Shape::Object, true}});
    // The price is taken from the catalog and not from the request, and is copied so that a later
    // change of the catalog does not alter past payments.
    payment.update({{"Price", price->at("Price")}, {"PaidAt", UnixTime()}});
    store_.Merge({call.User, Kind::Payment, receipt}, payment);

    // Reached only for a receipt not seen before, so a repeated report does not raise the total
    // again.
    const double spent = User(call.User).at("MoneySpent").get<double>() + price->at("Price").get<double>();
    // Rounds to whole cents so that binary fractions do not pile up: 0.1 + 0.2 gives
    // 0.30000000000000004, which becomes 30 cents and is stored as 0.3.
    store_.Merge({call.User}, {{"MoneySpent", std::round(spent * kCentsPerDollar) / kCentsPerDollar}});
    return {{"Granted", false}};
}

/// In the transaction that stores the coins and gems of the grants. An id that names none of the caller's payments
/// grants nothing and is ignored.
void Api::MarkGranted(const std::string& userId, const Field& transactionIds) {
    // Payments are keyed by receipt while the game names transactions, so each id is compared with
    // all of the caller's payments.
    const Json payments = store_.All(userId, Kind::Payment);
    for (const Field& item : transactionIds.Items()) {
        const std::string& id = item.Name();
        for (const auto& [receipt, payment] : payments.items()) {
            if (payment.value("TransactionId", "") != id) continue;
            store_.Merge({userId, Kind::Payment, receipt}, {{"Granted", true}});
        }
    }
}

void Api::PutFeedback(const Call& call) {
    // A fresh key for each message keeps earlier feedback. The flag on the account only says that
    // there has been some.
    store_.Merge({call.User, Kind::Feedback, NewId()},
                 {{"Feedback", call.Data["Feedback"].Text()}, {"SentAt", UnixTime()}});
    store_.Merge({call.User}, {{"Feedback", true}});
}

// The same for every player

Json Api::GetSlot(const Call& call) {
    const auto slot = catalog_.Slots.find(call.Data["SlotId"].Text());
    if (slot == catalog_.Slots.end()) throw Refusal(Status::kNotFound, "no such slot");
    // Only the balance part. The bets reach the game through GetSlotRecord.
    return slot->second.Balance;
}

/// For any planet: the game asks before the player's move to it has been synchronised.
Json Api::GetMissions(const Call& call) {
    const auto planet = catalog_.Missions.find(call.Data["PlanetId"].Text());
    if (planet == catalog_.Missions.end()) throw Refusal(Status::kNotFound, "no such planet");
    return {{"Id", planet->first}, {"missions", planet->second}};
}

Json Api::GetOffer(const Call& call) {
    const Json* offer = FindBy(catalog_.Offers, "PromoId", call.Data["PromoId"].Text());
    if (!offer) throw Refusal(Status::kNotFound, "no such offer");
    return *offer;
}

Json Api::GetPrices(const Call& call) {
    // Here the data is the promo id itself, not an object that holds it.
    const std::string& promoId = call.Data.Text();
    // An id that matches no price gives an empty array, not a refusal.
    return Filter(catalog_.Prices, [&](const Json& price) { return price.at("PromoId") == promoId; });
}

// The player's records

/// The bets and their range always come from the data files, so that a change there reaches every player, and the
/// narrower range of an interrupted mission does not stick.
Json Api::GetSlotRecord(const Call& call) {
    const Json& bets = BetsOf(call.Data["SlotId"]);
    // Built in layers: the catalog's bets first, the stored record over them, then the three
    // members that the catalog decides put back.
    Json record = bets;
    // SlotRecord has created the record if there was none, so value() finds one.
    record.update(store_.Find(SlotRecord(call)).value());
    for (const char* member : {"Bets", "MinBetId", "MaxBetId"}) record[member] = bets.at(member);
    // The stored choice may lie outside the catalog's present range: with bets 1 to 5, a stored 9
    // becomes 5. The catalog's minimum must not exceed its maximum, as std::clamp requires.
    record["DefaultBetId"] = std::clamp<int>(record.at("DefaultBetId"), bets.at("MinBetId"), bets.at("MaxBetId"));
    return record;
}

void Api::PutSlotRecord(const Call& call) {
    // The range and the bets are stored as sent, but GetSlotRecord replaces them with the
    // catalog's when it answers.
    store_.Merge(SlotRecord(call), Pick(call.Data, {{"DefaultBetId", Shape::Int},
                                                    {"MinBetId", Shape::Int},
                                                    {"MaxBetId", Shape::Int},
                                                    {"Bets", Shape::Amounts},
                                                    {"LockedReels", Shape::Ints, true},
                                                    {"LockedReelsFS", Shape::Ints, true},
                                                    {"IsCurrentRespin", Shape::Bool},
                                                    {"FsData", Shape::Text, true},
                                                    {"BgData", Shape::Text, true}}));
}

Json Api::GetMissionRecord(const Call& call) {
    return store_.Find(MissionRecord(call)).value();
}

void Api::PutMissionRecord(const Call& call) {
    // A write that comes before any read still leaves a full record, because MissionRecord fills
    // in the starting members first.
    store_.Merge(MissionRecord(call),
                 Pick(call.Data, {{"Progress", Shape::Fraction}, {"Start", Shape::Amount}, {"Finish", Shape::Amount}}));
}

Json Api::GetPromoRecord(const Call& call) {
    const std::optional<Json> record = store_.Find({call.User, Kind::Promo, call.Data["PromoId"].Name()});
    // Unlike slots and missions, a promo has no starting record: reading does not create one, and
    // the first write does.
    if (!record) throw Refusal(Status::kNotFound, "no record yet");
    return *record;
}

void Api::PutPromoRecord(const Call& call) {
    const RecordId id{call.User, Kind::Promo, call.Data["PromoId"].Name()};
    CreateIfMissing(id, {{"PromoId", id.Key}});
    store_.Merge(id, Pick(call.Data, {{"JsonValue", Shape::Object}}));
}

const Json& Api::BetsOf(const Field& slotRecordId) const {
    std::string slotId = slotRecordId.Text();
    // "A_Mission" takes its bets from slot "A". Only this lookup drops the suffix; SlotRecord
    // keeps the full text as its key, so play in a mission has a record of its own.
    if (slotId.ends_with(kMissionSuffix)) slotId.resize(slotId.size() - kMissionSuffix.size());

    // Not 404, which the game would take for an empty record, with no bets to choose from.
    slotRecordId.Require(catalog_.Slots.contains(slotId), "is not a known slot");
    return catalog_.Slots.at(slotId).Bets;
}

RecordId Api::SlotRecord(const Call& call) {
    const Field slotId = call.Data["SlotId"];
    RecordId id{call.User, Kind::Slot, slotId.Text()};
    // The arguments are evaluated even if the record exists, so BetsOf refuses an unknown slot
    // before anything is created for it.
    CreateIfMissing(id, {{"SlotId", id.Key},
                         {"DefaultBetId", BetsOf(slotId).at("DefaultBetId")},
                         {"IsCurrentRespin", false},
                         {"FsData", ""},
                         {"BgData", ""}});
    return id;
}

RecordId Api::MissionRecord(const Call& call) {
    // The key is written from the parsed number, not copied from the request, so each mission has
    // one key.
    RecordId id{call.User, Kind::Mission, std::to_string(MissionNumber(call.Data["MissionId"]))};
    CreateIfMissing(id, {{"MissionId", id.Key}, {"Progress", 0}, {"Start", UnixTime()}, {"Finish", 0}});
    return id;
}

void Api::CreateIfMissing(const RecordId& id, const Json& members) {
    if (store_.Find(id)) return;
    // The random Id is a default that the members may replace, as StartSession does with the
    // user's own id.
    Json record = {{"Id", NewId()}};
    record.update(members);
    store_.Merge(id, record);
}

Json Api::User(const std::string& userId) const {
    // The account must exist: value() throws on an empty result. Serve's check or the creation in
    // StartSession comes before the calls for the caller.
    return store_.Find({userId}).value();
}

// The social account

/// The answer may name another account, whose id is all that its login needs: only a proven social id gets it.
Json Api::SyncSocial(const Call& call) {
    signIn_.RequireProof(call.Data);
    const std::optional<std::string> holder = store_.Owner(Kind::Social, call.Data["SocId"].Name());
    const Json profile = Pick(call.Data, {{"SocId", Shape::Text},
                                          {"FirstName", Shape::Text, true},
                                          {"LastName", Shape::Text, true},
                                          {"Gender", Shape::Text, true},
                                          {"Email", Shape::Text, true},
                                          {"Country", Shape::Text, true}});
    // Nothing is stored here. The game gets the other account to show, and ChooseUser settles
    // which one keeps the link.
    if (holder && *holder != call.User) return {{"Status", SyncStatus::HadAnotherSync}, {"model", User(*holder)}};

    // Also taken when the caller already holds this social id, which replaces the stored profile
    // with the one just sent.
    Link(call.User, profile);
    return {{"Status", SyncStatus::SyncedNew}, {"model", nullptr}};
}

/// The chosen account ends up with the link. Both keep their wallets.
void Api::ChooseUser(const Call& call) {
    signIn_.RequireProof(call.Data);
    const std::string& socialId = call.Data["SocId"].Name();
    const std::string& chosen = call.Data["UserId"].Text();
    const std::optional<std::string> holder = store_.Owner(Kind::Social, socialId);
    call.Data["SocId"].Require(holder.has_value(), "is not linked to an account");
    // The holder has the link already, so repeating a choice that was carried out changes nothing.
    if (chosen == *holder) return;
    // Keeps the link from being moved to a third account that took no part in the request.
    if (chosen != call.User) throw Refusal(Status::kForbidden, "only the caller or the holder can be chosen");

    // Copied before the erasure below, which removes the only stored profile.
    const Json profile = store_.Find({*holder, Kind::Social, socialId}).value();
    store_.EraseAll(*holder, Kind::Social);
    // The account's own SocialId mirrors its link record, so both are cleared together, just as
    // Link sets both.
    store_.Merge({*holder}, {{"SocialId", ""}});
    Link(chosen, profile);
}

Json Api::GetProfile(const Call& call) {
    // Looks only among the caller's own links, so another player's social id is refused like an
    // unknown one.
    const std::optional<Json> profile = store_.Find({call.User, Kind::Social, call.Data["SocId"].Text()});
    if (!profile) throw Refusal(Status::kForbidden, "data.SocId is not the caller's");
    return *profile;
}

/// An account has one link at most: a new one frees the old.
void Api::Link(const std::string& userId, const Json& profile) {
    const std::string socialId = profile.at("SocId");
    // Has to come before the creation: when the same social id is linked again, CreateIfMissing
    // would find the old record and drop the new profile. Callers make sure first that no other
    // account holds the id.
    store_.EraseAll(userId, Kind::Social);
    CreateIfMissing({userId, Kind::Social, socialId}, profile);
    store_.Merge({userId}, {{"SocialId", socialId}});
}

}  // namespace LocalServer
