/*
 * Reads JSON text into a Machine and writes it out again, so that one described class exercises
 * both directions of the mapping. Machine has a base, a private member, a renamed key and a
 * function that runs after reading, besides members of many types. The tests compare a round trip
 * as text, feed in loosely typed values, expect a DataError that names the place of the mistake,
 * and follow a pointer back to its own object.
 */
#include <gmock/gmock.h>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/JsonMapping.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Prize { Coins, Gems = 4 };
BOOST_DESCRIBE_ENUM(Prize, Coins, Gems)

struct Record {
    std::optional<std::string> Id;
    BOOST_DESCRIBE_CLASS(Record, (), (Id), (), ())
};

class Machine : public Record {
public:
    int64_t Coins = 7;
    float Speed = 0.1f;
    std::string Title;
    Prize Kind = Prize::Coins;
    // Key 9 is read before key 1 and has to be written in that order; a sorted map would break the
    // round trip.
    OrderedMap<int, std::vector<int>> Pays;
    std::vector<std::pair<std::string, Json>> Params;
    std::shared_ptr<Machine> Next;
    Color Tint;
    int Cells = 0;

private:
    void CountCells() { Cells = rows_[0] + rows_[1]; }

    std::array<int, 2> rows_{};

    BOOST_DESCRIBE_CLASS(Machine, (Record), (Coins, Speed, Title, Kind, Pays, Params, Next, Tint), (), (rows_))
    ENGINE_JSON_KEYS(Machine, {"Title", "title"})
    ENGINE_AFTER_READ(Machine, CountCells)
};

TEST(JsonMapping, WritesBackWhatItRead) {
    // The Coins value is 2^53 + 1, which a double cannot hold, so a detour through one would
    // change its last digit.
    const std::string text =
        R"({"Id":null,"Coins":9007199254740993,"Speed":0.1,"title":"Moon","Kind":4,"Pays":{"9":[5,2],"1":[]},)"
        R"("Params":[{"Item1":"Delay","Item2":[1]}],"Next":null,"Tint":"#ff800040","Rows":[3,4]})";
    const auto machine = FromJson<Machine>(Json::parse(text));

    EXPECT_EQ(machine.Cells, 7);
    EXPECT_THAT(machine.Pays.at(9), ElementsAre(5, 2));
    EXPECT_EQ(ToJson(machine).dump(), text);
}

TEST(JsonMapping, TheWireIsReadLeniently) {
    const auto machine = FromJson<Machine>(Json::parse(
        R"({"Id":12,"Title":"not its key","Speed":"2.5","Coins":null,"Kind":"Gems","Next":{"Coins":2.6}})"));

    EXPECT_EQ(machine.Id, "12");
    EXPECT_EQ(machine.Title, "");
    EXPECT_EQ(machine.Speed, 2.5f);
    // Null leaves the member's initial 7 in place.
    EXPECT_EQ(machine.Coins, 7);
    EXPECT_EQ(machine.Kind, Prize::Gems);
    EXPECT_EQ(machine.Next->Coins, 3);
}

TEST(JsonMapping, AMistakeNamesItsPlace) {
    // The strict cases refuse looser input too, such as 1.5 for Coins, where the lenient test
    // above rounds 2.6 to 3.
    const struct {
        bool Strict;
        const char* Text;
        const char* Message;
    } cases[] = {
        {false, R"({"Pays":{"1":[2,"x"]}})", "a.yaml: Pays.1[1]: expected a whole number"},
        {false, R"({"Pays":{"1":[3000000000]}})", "is outside"},
        {false, R"({"Coins":1e30})", "Coins: expected a whole number"},
        {false, R"({"Kind":"Stars"})", "'Stars' is none of Coins, Gems"},
        {false, R"([])", "expected a map"},
        {true, R"({"Next":{"Sped":1}})", "a.yaml: Next.Sped: unknown field"},
        {true, R"({"Coins":1.5})", "expected a whole number"},
        {true, R"({"Tint":null})", "Tint: expected a colour"},
        {true, R"({"Rows":[1]})", "Rows: expected a list of 2"},
    };
    for (const auto& mistake : cases) {
        Machine machine;
        EXPECT_THAT([&] { FromJson(Json::parse(mistake.Text), machine, {mistake.Strict, "a.yaml"}); },
                    ThrowsMessage<DataError>(HasSubstr(mistake.Message)));
    }
}

TEST(JsonMapping, AMemberThatLoopsBackIsLeftOut) {
    const auto machine = std::make_shared<Machine>();
    machine->Next = machine;
    const Json json = ToJson(machine);
    // The object owns itself through Next, so without this reset it would never be freed.
    machine->Next.reset();

    EXPECT_TRUE(json.contains("Coins"));
    EXPECT_FALSE(json.contains("Next"));
}

}  // namespace
}  // namespace Engine
