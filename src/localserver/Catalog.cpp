/*
 * Loads the JSON data files under one directory, checks them and stores them in the shape that the
 * game is sent. A Reader opens each file as a Field, whose getters throw with the path of the bad
 * value, and writes the results into the catalog it was given. The common pattern is to check the
 * members one by one and then let Complete lay them over defaults, which also refuses unknown
 * names. Slots, planets and bundles have to be read before what refers to them, so the order of
 * the reading steps matters. The first mistake ends the load with an exception.
 */
#include "localserver/Catalog.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace LocalServer {
namespace {

// Planet ids become part of a file name and bundle names are looked up by exact text, so both are
// held to this pattern, which admits no slash or dot.
constexpr char kFileName[] = R"([\w-]+)";
constexpr char kFileNameRule[] = "letters, digits, '_' and '-'";
// The offer with this PromoId gets its resource list computed from the bundles instead of read
// from the file.
constexpr char kBundlesOffer[] = "AssetBundles";
// A resource name that starts with this refers to a bundle; what follows is the bundle's Name.
constexpr std::string_view kBundleScheme = "res://";
constexpr size_t kShortPriceIdStart = 19;  // the game tells prices apart by the digits from here on
constexpr double kMaxPrice = 10'000;       // dollars

// ReadMission compares the type exactly, letter case included. Types that start with
// "CollectNSymbols" also need a Value2 that is on the slot's strips, so a new type with that
// prefix comes under the same rule.
constexpr std::array kMissionTypes = {"DoNSpins",
                                      "DoMaxBetNTimes",
                                      "FreeMaxBetNTimes",
                                      "FreeMaxBetNSec",
                                      "CollectNSymbolsOfM",
                                      "CollectNSymbolsOfMInWinLines",
                                      "FiveInARowNTimes",
                                      "FiveInARowNTimesInRow",
                                      "WinCombinationNTimesInRow",
                                      "WinNCoins",
                                      "WinNCoinsOnFreeSpins",
                                      "WinNCoinsOnRespin",
                                      "WinNCoinsInBonusGame"};
// AllScenes writes "Slot" and "BonusGame" itself, without passing through the check against this
// list.
constexpr std::array kResourceKinds = {"Popup", "LobbyButton", "BonusRoom", "Slot", "BonusGame", "Slot2"};
constexpr std::array kRewardKinds = {"Coins", "Gems", "Exp", "Gift", "Multiply", "Respin"};
constexpr int kPriceTypes = 3;  // coins, gems, dollars
constexpr int kGemsPriceType = 1;
constexpr std::string_view kHourlyBonusPrefix = "HourlyBonus_";

bool IsOneOf(const std::string& text, const auto& choices) {
    return std::ranges::find(choices, text) != choices.end();
}

/// `defaults` with the members of `object` over them. One that has no default is a mistake, most likely a misspelling.
Json Complete(const Field& object, Json defaults) {
    // A null default marks a member that has no fallback. The callers demand most of these
    // beforehand, so the null is replaced here; where one stays null, as with a price's Coin, null
    // is the value the game gets. A null in the file also replaces the default, which is why
    // callers check the types as well.
    for (const auto& [name, member] : object.Members()) {
        member.Require(defaults.contains(name), "is not a known member");
        defaults[name] = member.Value();
    }
    return defaults;
}

/// Checks the members that the rules name and refuses any other, which would be a misspelling that the game ignores.
void Strict(const Field& object, std::initializer_list<MemberRule> rules) {
    for (const auto& [name, member] : object.Members()) {
        const bool known = std::ranges::any_of(rules, [&](const MemberRule& rule) { return name == rule.Name; });
        member.Require(known, "is not a known member");
    }
    // Pick is called for its checks alone and its result is dropped. Members that are absent pass,
    // so callers must demand the required ones themselves.
    Pick(object, rules);
}

/// An offer's `Config` reaches the game as it stands, so each of its members is checked here.
void CheckOfferConfig(const Field& config, const std::string& promoId) {
    Strict(config, {{"Collectable", Shape::Bool},
                    {"Cooldown", Shape::Bool},
                    {"LowCoins", Shape::Bool},
                    {"NotificationTitle", Shape::Text},
                    {"NotificationMessage", Shape::Text},
                    {"Unlock", Shape::Object},
                    {"CollectReward", Shape::Object},
                    {"ShowTime", Shape::Object}});
    // The kinds of reward are the member names, so they are checked by hand rather than by Strict.
    // Exp must fit 32 bits, while the others are amounts of 64 bits that cannot be negative.
    if (const auto reward = config.Find("CollectReward")) {
        for (const auto& [kind, amount] : reward->Members()) {
            amount.Require(IsOneOf(kind, kRewardKinds), "is not a kind of reward");
            kind == "Exp" ? amount.Int() : amount.Amount();
        }
    }
    if (const auto showTime = config.Find("ShowTime")) {
        Strict(*showTime, {{"NextCooldown", Shape::Int}, {"Duration", Shape::Int}, {"ReverseTime", Shape::Bool}});
    }
    const auto unlock = config.Find("Unlock");
    if (unlock) {
        Strict(*unlock, {{"PriceType", Shape::Int},
                         {"StartPrice", Shape::Amount},
                         {"PriceGrow", Shape::Amount},
                         {"PriceMax", Shape::Amount}});
        if (const auto type = unlock->Find("PriceType")) type->Int(0, kPriceTypes - 1);
        // An absent price counts as 0. A StartPrice of 5 without a PriceMax is therefore refused,
        // since 0 is below 5, while a PriceMax alone passes.
        const auto amount = [&](const char* name) { return unlock->Find(name) ? (*unlock)[name].Amount() : 0; };
        unlock->Require(amount("PriceMax") >= amount("StartPrice"), "has a PriceMax below its StartPrice");
    }
    if (!promoId.starts_with(kHourlyBonusPrefix)) return;
    // A bonus that is played once a cooldown, which gems end early.
    config.Require(config.Find("Cooldown") && config["Cooldown"].Bool(), "of an hourly bonus needs Cooldown");
    config.Require(unlock && unlock->Find("PriceType") && (*unlock)["PriceType"].Int() == kGemsPriceType &&
                       unlock->Find("StartPrice") && (*unlock)["StartPrice"].Amount() > 0,
                   "of an hourly bonus needs an Unlock in gems with a StartPrice");
}

/// Each reel needs a strip, and each payline a visible cell on every reel.
void CheckReels(const Field& windows, const Field& strips, const Field& paylines) {
    // Holds the number of visible rows of each reel, so its size is the number of reels that the
    // strips and paylines are measured against.
    std::vector<int32_t> rows;
    for (const Field& window : windows.Items()) rows.push_back(window.Int(1));
    windows.Require(!rows.empty(), "must not be empty");

    strips.Require(strips.Items().size() == rows.size(), "must have a strip for each reel");
    for (const Field& strip : strips.Items()) {
        const std::vector<Field> icons = strip.Items();
        strip.Require(!icons.empty(), "must not be empty");
        for (const Field& icon : icons) icon.Int(0);
    }
    for (const Field& line : paylines.Items()) {
        const std::vector<Field> cells = line.Items();
        line.Require(cells.size() == rows.size(), "must have a row for each reel");
        // Cells count from 0: a reel with 3 visible rows takes 0, 1 or 2. The length check above
        // keeps `cells[reel]` within the line.
        for (size_t reel = 0; reel < rows.size(); ++reel) cells[reel].Int(0, rows[reel] - 1);
    }
}

void CheckBalance(const Field& balance, const std::string& slotId) {
    // The caller builds the file name from the key in bets.json, so this ties the key, the file
    // and the SlotId inside it together.
    balance["SlotId"].Require(balance["SlotId"].Text() == slotId, "must be the file's name");
    CheckReels(balance["Reels"], balance["ReelMap"], balance["PaylineMap"]);
    // Free spins may have no strips of their own, given as an absent, null or empty list. Once
    // there are strips, ReelsFreespins and PaylineMapFreespins become required and follow the same
    // rules as the main reels.
    if (const auto strips = balance.Find("ReelMapFreespins"); strips && !strips->Items().empty()) {
        CheckReels(balance["ReelsFreespins"], *strips, balance["PaylineMapFreespins"]);
    }
    // Maps each icon to its list of pays; the icon names are not compared with the strips.
    for (const auto& [icon, pays] : balance["Paytable"].Members()) {
        for (const Field& pay : pays.Items()) pay.Int(0);
    }
    Pick(balance, {{"FreespinCount", Shape::Ints}, {"AdditionalConfig", Shape::Object}, {"BigWinMult", Shape::Int}});
}

// Checks one slot's entry in bets.json and returns it with the defaults filled in. `reelCount`
// sets the length of the default lists of locked reels, so five reels give five zeros.
Json ReadBets(const Field& entry, size_t reelCount) {
    const std::vector<Field> bets = entry["Bets"].Items();
    entry["Bets"].Require(!bets.empty(), "must not be empty");
    int64_t previous = 0;
    for (const Field& bet : bets) {
        // Strictly rising amounts make a higher index mean a higher bet, which the index ranges
        // below and the missions' rates build on. The bets 100, 200, 200 fail at the third.
        bet.Require(bet.Amount() > previous, "must be positive and above the bet before it");
        previous = bet.Amount();
    }

    // The list must be known to be non-empty by now, as the unsigned size would wrap at 0.
    const auto last = static_cast<int32_t>(bets.size() - 1);
    const std::vector<int> unlocked(reelCount);
    Json record = Complete(entry, {{"Bets", nullptr},
                                   {"MinBetId", 0},
                                   {"MaxBetId", last},
                                   {"DefaultBetId", nullptr},
                                   {"LockedReels", unlocked},
                                   {"LockedReelsFS", unlocked}});
    // Bet ids are indexes into Bets. With four bets and a MinBetId of 1, MaxBetId may be 1 to 3,
    // and DefaultBetId must lie between the two. An absent limit falls back to the end of the list
    // on its side.
    const int32_t min = entry.Find("MinBetId") ? entry["MinBetId"].Int(0, last) : 0;
    const int32_t max = entry.Find("MaxBetId") ? entry["MaxBetId"].Int(min, last) : last;
    entry["DefaultBetId"].Int(min, max);
    // Find treats null as absent, so the range checks above let a null limit through. Pick refuses
    // it before the record, which would carry the null, is returned.
    Pick(entry, {{"MinBetId", Shape::Int},
                 {"MaxBetId", Shape::Int},
                 {"LockedReels", Shape::Ints},
                 {"LockedReelsFS", Shape::Ints}});
    return record;
}

bool IsOnStrips(int32_t icon, const Json& balance) {
    // Looks at the strips of the main reels only; an icon found solely on the free-spin strips
    // does not count. The map was checked when the slot was read, so `at` finds it.
    return std::ranges::any_of(balance.at("ReelMap"), [&](const Json& strip) {
        return std::find(strip.begin(), strip.end(), icon) != strip.end();
    });
}

// Checks a mission against its slot and returns it with the defaults filled in. The slot must be
// complete, because the collected symbol is looked up on its strips and the rates are measured
// against its bets.
Json ReadMission(const Field& mission, int32_t number, const Catalog::Slot& slot) {
    mission["Number"].Require(mission["Number"].Int() == number, fmt::format("must be {}, the next in order", number));
    const std::string& type = mission["Type"].Text();
    mission["Type"].Require(IsOneOf(type, kMissionTypes), "is not a mission type");
    mission["TypeName"].Name();
    mission["Value1"].Require(mission["Value1"].Amount() > 0, "must be positive");
    if (type.starts_with("CollectNSymbols")) {
        // For these types Value2 is required and read as an icon; for the others it is an optional
        // amount.
        mission["Value2"].Require(IsOnStrips(mission["Value2"].Int(), slot.Balance), "is not on the slot's strips");
    }
    const auto lastBet = static_cast<int32_t>(slot.Bets.at("Bets").size() - 1);
    // Both rates are bet indexes, and the checked MinRate becomes the lower limit of MaxRate. With
    // five bets and a MinRate of 2, MaxRate may be 2, 3 or 4.
    mission["MaxRate"].Int(mission["MinRate"].Int(0, lastBet), lastBet);
    mission["Coins"].Amount();
    // Shape::Int below would accept a negative number, so the lower limit is set here.
    if (const auto gems = mission.Find("Gems")) gems->Int(0);
    Pick(mission, {{"Id", Shape::Text},
                   {"Value2", Shape::Amount},
                   {"Gems", Shape::Int},
                   {"Character1Id", Shape::Text},
                   {"Character1Message", Shape::Text},
                   {"Character2Id", Shape::Text},
                   {"Character2Message", Shape::Text}});

    // The nulls stand for members that were demanded above and so are replaced by the file's
    // values. A mission without an Id gets its number as text.
    return Complete(mission, {{"Id", std::to_string(number)},
                              {"Number", nullptr},
                              {"Type", nullptr},
                              {"TypeName", nullptr},
                              {"Value1", nullptr},
                              {"Value2", 0},
                              {"MinRate", nullptr},
                              {"MaxRate", nullptr},
                              {"Coins", nullptr},
                              {"Gems", 0},
                              {"Character1Id", ""},
                              {"Character1Message", ""},
                              {"Character2Id", ""},
                              {"Character2Message", ""}});
}

void CheckVersion(const Field& version) {
    // Ten digits at most keep std::stoll within 64 bits, so the comparison below can do the finer
    // check. "1.2147483647" passes and "1.2147483648" does not.
    const std::string& text = version.Matching(R"(\d{1,10}(\.\d{1,10})*)", "numbers with dots between them");
    std::istringstream numbers(text);
    for (std::string number; std::getline(numbers, number, '.');) {
        version.Require(std::stoll(number) <= kInt32Max, "has a number that does not fit 32 bits");
    }
}

/// Fills a catalog file by file; later files refer to earlier ones.
class Reader {
public:
    // The catalog is kept by reference and filled in place, so it must outlive the reader.
    Reader(Catalog& catalog, std::filesystem::path contentDir) : catalog_(catalog), root_(std::move(contentDir)) {}

    // Planets and their missions need the slots, the new user needs slots and planets, and offers
    // need planets and bundles. Settings, prices and gifts depend on nothing else and could be
    // read at any point.
    void ReadAll() {
        ReadSettings();
        ReadSlots();
        ReadPlanets();
        ReadNewUser();
        ReadPrices();
        ReadGifts();
        ReadBundles();
        ReadOffers();
    }

private:
    // Returns a Field that points into `documents_`. A deque does not move its elements when it
    // grows at the end, so earlier fields stay usable while more files are opened, as when
    // ReadSlots opens a balance in the middle of bets.json. The file name starts the path in error
    // messages.
    Field Open(const std::string& file) {
        std::ifstream stream(root_ / file);
        if (!stream) throw BadData(fmt::format("{} cannot be read in {}", file, root_.string()));
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        return {documents_.emplace_back(ParseJson(text, file)), file};
    }

    // The reference points into the map of slots and stays usable when other slots are added.
    const Catalog::Slot& SlotNamed(const Field& id) const {
        id.Require(catalog_.Slots.contains(id.Text()), "is not a slot of bets.json");
        return catalog_.Slots.at(id.Text());
    }

    void ReadSettings() {
        const Field settings = Open("server/settings.json");
        CheckVersion(settings["LastVersion"]);
        // The store names are free, but each value must be text; the same goes for the MoPub
        // members below.
        for (const auto& [store, url] : settings["Urls"]["Market"].Members()) url.Text();
        for (const auto& [name, value] : settings["MoPub"].Members()) value.Text();
        settings["Offers"]["DefaultCooldown"].Int(1);
        settings["upmCheats"].Bool();
        // The whole document is kept, including members that no check above looks at.
        catalog_.Settings = settings.Value();
    }

    void ReadSlots() {
        for (const auto& [id, bets] : Open("server/bets.json").Members()) {
            const Field balance = Open(fmt::format("server/slots/{}.json", id));
            // Must come before ReadBets is given the reel count, and before the balance is stored
            // for ReadMission to search.
            CheckBalance(balance, id);
            catalog_.Slots[id] = {balance.Value(), ReadBets(bets, balance["Reels"].Items().size())};
        }
    }

    void ReadPlanets() {
        const Field planets = Open("server/planets.json");
        planets.Require(!planets.Items().empty(), "must not be empty");
        for (const Field& planet : planets.Items()) {
            const std::string& id = planet["Id"].Matching(kFileName, kFileNameRule);
            // Works as a check for duplicates because ReadMissions refuses an empty list and so
            // leaves an entry for every planet it has read.
            planet["Id"].Require(!catalog_.Missions.contains(id), "is used twice");
            // File order decides the priority: the size is taken before the planet is added, so
            // the first gets 1. SlotNamed refuses a planet whose slot is unknown before its
            // missions are opened.
            catalog_.Planets.push_back({{"Id", id},
                                        {"Priority", catalog_.Planets.size() + 1},
                                        {"Name", planet["Name"].Name()},
                                        {"Icon", planet["Icon"].Name()},
                                        {"Slot", planet["Slot"].Name()},
                                        {"Width", planet["Width"].Int(1)},
                                        {"Height", planet["Height"].Int(1)},
                                        {"Missions", ReadMissions(id, SlotNamed(planet["Slot"]))}});
        }
    }

    /// Returns their numbers.
    std::vector<int32_t> ReadMissions(const std::string& planetId, const Catalog::Slot& slot) {
        const Field missions = Open(fmt::format("server/missions/{}.json", planetId));
        missions.Require(!missions.Items().empty(), "must not be empty");
        std::vector<int32_t> numbers;
        for (const Field& mission : missions.Items()) {
            // The count runs on from planet to planet. If the first has missions 1 to 3, the
            // second must start at 4, and a gap or a repeat is refused by ReadMission.
            numbers.push_back(++missionCount_);
            catalog_.Missions[planetId].push_back(ReadMission(mission, missionCount_, slot));
        }
        return numbers;
    }

    void ReadNewUser() {
        const Field user = Open("server/new-user.json");
        // Called for its check only; the list itself is copied below as it stands.
        for (const Field& slot : user["OpenSlots"].Items()) SlotNamed(slot);
        // A new player starts at the first mission of the first planet. `front` needs both lists
        // to have an element, which ReadPlanets and ReadMissions enforce.
        catalog_.NewUser = {{"Coins", user["Coins"].Amount()},
                            {"Gems", user["Gems"].Amount()},
                            {"Experience", 0},
                            {"Level", user["Level"].Int(0)},
                            {"Bet", 0},
                            {"CurrentPlanet", catalog_.Planets.front().at("Id")},
                            {"CurrentMission", catalog_.Planets.front().at("Missions").front()},
                            {"OpenSlots", user["OpenSlots"].Value()},
                            {"SocialId", ""},
                            {"GDPR", false},
                            {"IsDev", user["IsDev"].Bool()},
                            {"Split", 0},
                            {"MoneySpent", 0.0},
                            {"Feedback", false}};
    }

    void ReadPrices() {
        std::set<std::string> shortIds;
        for (const Field& price : Open("server/prices.json").Items()) {
            const std::string& id = price["Id"].Matching("[0-9a-f]{24}", "24 lower-case hexadecimal digits");
            // Of the 24 digits, those from index 19 on are the last five. `insert` reports false
            // when another price already ended in them, even if the full ids differ.
            price["Id"].Require(shortIds.insert(id.substr(kShortPriceIdStart)).second,
                                "ends in the same five digits as another price's");
            price["StoreId"].Name();
            price["PromoId"].Name();
            price["Price"].Number(0, kMaxPrice);
            // The four coin and gem members may be null as well as absent, and both reach the game
            // as null; the others must have a value of their type if they are given.
            Pick(price, {{"Coin", Shape::Amount, true},
                         {"OldCoin", Shape::Amount, true},
                         {"Gem", Shape::Amount, true},
                         {"OldGem", Shape::Amount, true},
                         {"Gift", Shape::Int},
                         {"Experience", Shape::Int},
                         {"CanFreePurchase", Shape::Bool},
                         {"PriceType", Shape::Int}});
            catalog_.Prices.push_back(Complete(price, {{"Id", nullptr},
                                                       {"StoreId", nullptr},
                                                       {"PromoId", nullptr},
                                                       {"Price", nullptr},
                                                       {"Coin", nullptr},
                                                       {"OldCoin", nullptr},
                                                       {"Gem", nullptr},
                                                       {"OldGem", nullptr},
                                                       {"Gift", 0},
                                                       {"Experience", 0},
                                                       {"CanFreePurchase", false},
                                                       {"PriceType", 0}}));
        }
    }

    void ReadGifts() {
        for (const Field& gift : Open("server/gifts.json").Items()) {
            // Compares with the gifts stored so far, so the second of two equal ids is the one
            // reported.
            gift["Id"].Require(!FindBy(catalog_.Gifts, "Id", gift["Id"].Name()), "is used twice");
            gift["Message"].Name();
            Pick(gift, {{"Coins", Shape::Amount},
                        {"Gems", Shape::Amount},
                        {"Experience", Shape::Amount},
                        {"Link", Shape::Text},
                        {"ShowTime", Shape::Amount}});
            Json answer = Complete(gift, {{"Id", nullptr},
                                          {"Message", nullptr},
                                          {"Coins", 0},
                                          {"Gems", 0},
                                          {"Experience", 0},
                                          {"Link", ""},
                                          {"ShowTime", 0}});
            // Added after Complete, so a gift in the file that sets Collected itself is refused as
            // having an unknown member.
            answer["Collected"] = false;
            catalog_.Gifts.push_back(std::move(answer));
        }
    }

    void ReadBundles() {
        constexpr char kList[] = "cdn/bundles.json";
        // The list is optional. Without it `bundles_` stays empty, AllScenes yields nothing and
        // the other resources get no version.
        if (!exists(root_ / kList)) return;
        for (const Field& bundle : Open(kList).Items()) {
            const std::string& name = bundle["Name"].Matching(kFileName, kFileNameRule);
            bundle["Name"].Require(!FindBy(bundles_, "Name", name), "is used twice");
            CheckVersion(bundle["Version"]);
            bundle["Crc"].Matching("[0-9A-F]{8}", "8 upper-case hexadecimal digits");
            // Kept in file order, which AllScenes follows for bundles that belong to no planet.
            bundles_.push_back(bundle.Value());
        }
    }

    void ReadOffers() {
        for (const Field& offer : Open("server/offers.json").Items()) {
            const std::string& id = offer["PromoId"].Name();
            offer["PromoId"].Require(!FindBy(catalog_.Offers, "PromoId", id), "is used twice");
            CheckVersion(offer["MinVersion"]);
            Pick(offer, {{"Priority", Shape::Int},
                         {"FirstShow", Shape::Bool},
                         {"ComingSoon", Shape::Bool},
                         {"StartTime", Shape::Int},
                         {"EndTime", Shape::Int},
                         {"MinMission", Shape::Int},
                         {"Config", Shape::Object}});
            // Config is the one nested object that needs rules of its own; Pick has only made sure
            // that it is an object.
            if (const auto config = offer.Find("Config")) CheckOfferConfig(*config, id);
            // Resources has a default only so that Complete accepts the name. It is removed again
            // below, since the game gets the list through ResourceId.
            Json answer = Complete(offer, {{"Id", id},
                                           {"PromoId", nullptr},
                                           {"MinVersion", nullptr},
                                           {"Priority", 0},
                                           {"FirstShow", false},
                                           {"ComingSoon", false},
                                           {"StartTime", 0},
                                           {"EndTime", 0},
                                           {"MinMission", 0},
                                           {"Config", Json::object()},
                                           {"Resources", nullptr}});

            // The game reads the list as JSON inside a JSON string.
            answer.erase("Resources");
            // Dumping turns the object into text such as {"Items":[]}, and storing that text as a
            // string member makes it JSON inside JSON. The offer named by kBundlesOffer does not
            // have its own Resources read.
            answer["ResourceId"] = Json{{"Items", id == kBundlesOffer ? AllScenes() : ReadResources(offer)}}.dump();
            catalog_.Offers.push_back(std::move(answer));
        }
    }

    Json ReadResources(const Field& offer) const {
        Json resources = Json::array();
        for (const Field& resource : offer["Resources"].Items()) {
            resource["Res"].Require(IsOneOf(resource["Res"].Text(), kResourceKinds), "is not a kind of resource");
            resource["Name"].Name();
            if (const auto position = resource.Find("Pos")) {
                // The axis names are free, but each value must be a whole number of 32 bits,
                // negative ones included.
                for (const auto& [axis, value] : position->Members()) value.Int();
            }
            resources.push_back(WithBundleVersion(resource.Value()));
        }
        return resources;
    }

    /// The game downloads in list order: each planet's slot and bonus game as the journey reaches them, then the rest.
    Json AllScenes() const {
        std::vector<std::string> names;
        // Skips a name that has no bundle or is already listed, so planets that share a slot do
        // not cause a second download.
        const auto add = [&](const std::string& name) {
            if (FindBy(bundles_, "Name", name) && !IsOneOf(name, names)) names.push_back(name);
        };
        for (const Json& planet : catalog_.Planets) {
            // A planet whose Slot is "X" asks for "Slot_X" and then "BG_X".
            for (const char* prefix : {"Slot_", "BG_"}) add(prefix + planet.at("Slot").get<std::string>());
        }
        // Adds what no planet asked for; the bundles already listed are skipped.
        for (const Json& bundle : bundles_) add(bundle.at("Name"));

        Json scenes = Json::array();
        for (const std::string& name : names) {
            scenes.push_back(WithBundleVersion({{"Res", name.starts_with("BG_") ? "BonusGame" : "Slot"},
                                                {"Name", fmt::format("{}{}", kBundleScheme, name)}}));
        }
        return scenes;
    }

    Json WithBundleVersion(Json resource) const {
        const std::string name = resource.at("Name");
        if (!name.starts_with(kBundleScheme)) return resource;
        if (const Json* bundle = FindBy(bundles_, "Name", name.substr(kBundleScheme.size()))) {
            resource["Version"] = bundle->at("Version");
            resource["Crc"] = bundle->at("Crc");
        }
        return resource;
    }

    Catalog& catalog_;
    std::filesystem::path root_;
    std::deque<Json> documents_;  // fields point into them
    // Needed only while the offers are put together; the catalog itself does not keep the list.
    Json bundles_ = Json::array();
    // Number of the last mission read, over all planets.
    int32_t missionCount_ = 0;
};

}  // namespace

Catalog::Catalog(const std::filesystem::path& contentDir) {
    // The member initializers have run by now, so the lists start as empty arrays. An exception
    // from the reader leaves no half-filled catalog behind.
    Reader(*this, contentDir).ReadAll();
}

// The pointer leads into `objects` and must not be used after that array changes. Each object
// passed on the way needs the member, as `at` throws without it.
const Json* FindBy(const Json& objects, const char* member, const std::string& value) {
    for (const Json& object : objects) {
        if (object.at(member) == value) return &object;
    }
    return nullptr;
}

}  // namespace LocalServer
