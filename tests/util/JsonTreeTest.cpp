/*
 * Feeds short texts and byte strings through the JSON tree and compares what comes out. Text
 * enters by Parse and leaves by ToString; the tagged binary form enters by Deserialize and leaves
 * by Serialize. Nodes share their containers, so an edit through one handle, even a const one,
 * shows in the others. Where an error is expected, it is announced to Log before the call that
 * raises it.
 */
#include <gmock/gmock.h>

#include "support/engine/LogWatch.h"
#include "util/json/JSONBinary.h"
#include "util/json/JSONUtils.h"

namespace Vornix {
namespace {

using namespace std::string_literals;
using JSON::Parse;

class JsonTree : public testing::Test {
protected:
    Testing::LogWatch Log;
};

TEST_F(JsonTree, ATypedReadAddsTheMissingMemberButALookDoesNot) {
    const JSONClass object;
    EXPECT_FALSE(object["seen"]);
    EXPECT_EQ(object["seen"], JSONNode());
    EXPECT_EQ(object["hits"].AsInt(), 0);
    EXPECT_FALSE(object["on"].AsBool());
    object["list"].Add("x");
    object["inner"].AsObject()->Add("n", JSONData(2.5));
    // The bool test and the comparison left no "seen" behind, while AsInt and AsBool stored the
    // defaults they returned.
    EXPECT_EQ(object.ToString(), R"({"hits":"0", "on":"false", "list":[ "x" ], "inner":{"n":"2.5"}})");
}

TEST_F(JsonTree, APlaceholderWritesOnceAndOnlyOneLevelDeep) {
    const JSONClass object;
    // The placeholder remembers its key, and the first write adds the member and uses it up.
    JSONNode placeholder = object["a"];
    placeholder.SetAsInt(1);
    Log.ExpectError("JSONNode set null key: a, value 2");
    placeholder.SetAsInt(2);
    Log.ExpectError("JSONNode set null key: is null (array), value 3");
    // object["b"] is itself a placeholder, so the element below it has no container to join and
    // "b" is not created either.
    object["b"][0].SetAsInt(3);
    EXPECT_EQ(object.ToString(), R"({"a":"1"})");
}

TEST_F(JsonTree, ContainersKeepTheirOrderThroughEdits) {
    JSONArray array = *Parse("[{n:2147483647}, {n:-5}]").AsArray();
    // An index past the end appends without filling the gap. The new element has no "n" and sorts
    // as 0, between -5 and 2147483647; comparing those two by subtraction would overflow an int.
    array.Set(5, Parse("{m:1}"));
    array.SortByIntField("n");
    EXPECT_EQ(array.ToString(), R"([ {"n":"-5"}, {"m":"1"}, {"n":"2147483647"} ])");

    JSONClass object = *Parse("{a:1, b:2, c:3}").AsObject();
    // A known key keeps its place and only its value changes.
    object.Add("a", "4");
    EXPECT_EQ(object.Remove("b").Value(), "2");
    EXPECT_FALSE(object.Remove("b"));
    // Equal text is not enough for RemoveNode: c holds "3" and is still listed below.
    EXPECT_FALSE(object.RemoveNode("3"));
    object.Add("unnamed");
    EXPECT_THAT(object.GetKeys(), testing::ElementsAre("a", "c", testing::SizeIs(36)));
    EXPECT_TRUE(object.Contains("a", "4"));
}

TEST_F(JsonTree, TheParserMakesWhatItCanOfAText) {
    // Empty members vanish, \r becomes a newline, \b is dropped and a lone surrogate turns into
    // U+FFFD. The last top-level container wins. In "{a:[1,2" the 1 is stored at its comma, the 2
    // meets no end, and the innermost open container is returned.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":"", "b": 2, c : [1, true, null]})", R"({"b":"2", "c":[ "1", "true", "null" ]})"},
        {R"(["a\tb\r\"\\\/\b", "{ , : ]"])", R"([ "a\tb\n\"\\/", "{ , : ]" ])"},
        {R"(["\u00e9\ud83d\ude00\ud83d"])", "[ \"\u00e9\U0001F600\uFFFD\" ]"},
        {R"({" a ":1, " b ":2})", R"({" a ":"1", "b":"2"})"},
        {"x:1, [2] 3, ", R"([ "2" ])"},
        {"[1] [2]", R"([ "2" ])"},
        {"{a:[1,2", R"([ "1" ])"},
    };
    for (const auto& [text, tree] : cases) EXPECT_EQ(Parse(text).ToString(), tree) << text;
    EXPECT_EQ(Parse("12").GetKind(), JSONNode::Kind::Null);
}

TEST_F(JsonTree, ATextBeyondRepairIsLoggedAndGivesABlankNode) {
    const std::pair<std::string, const char*> cases[] = {
        {"]{}", "JSON Parse: Too many closing brackets: ]{}"},
        {R"(["a\)", "JSON Parse: Quotation marks seems to be messed up."},
        {R"(["\u12)", "four hexadecimal digits"},
        {std::string(1'000'000, '['), "Nested too deeply"},
    };
    for (const auto& [text, error] : cases) {
        Log.ExpectError(error);
        // Blank marks a failed parse, unlike the Null that a text without any container gives.
        EXPECT_EQ(Parse(text).GetKind(), JSONNode::Kind::Blank);
    }
}

TEST_F(JsonTree, WritesCompactAndIndentedText) {
    JSONClass object;
    object.Add("gone", object["missing"]);
    object.Add("list", JSONArray());
    EXPECT_EQ(object.ToString(), R"({"list":[  ]})");
    // The argument starts each line after the first, followed by three spaces per level.
    EXPECT_EQ(Parse("{a:[1,2]}").ToString(">"), "{ \n>   \"a\" : [ \n>      \"1\", \n>      \"2\"\n>   ]\n>}");
}

TEST_F(JsonTree, ALeafIsStoredInTheFirstFormThatKeepsItsText) {
    // Integers are tried before floating point, and the shorter type before the longer, as long as
    // the text comes back unchanged. "+1" would return as "1", so it stays a string. String
    // lengths use seven bits a byte, low bits first: 300 is 2 * 128 + 44, written AC 02.
    const std::pair<std::string, std::string> cases[] = {
        {"-2", "\4\xFE\xFF\xFF\xFF"},
        {"0.1", "\7\xCD\xCC\xCC\x3D"},
        {"3000000000", "\x08\0\x5E\xD0\xB2\0\0\0\0"s},
        {"0.123456789", "\5\x5F\x63\x39\x37\xDD\x9A\xBF\x3F"},
        {"true", "\6\1"},
        {"True", "\3\4True"},
        {"+1", "\3\2+1"},
        {"", "\3\0"s},
        {std::string(300, 'x'), "\3\xAC\2" + std::string(300, 'x')},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Serialize(text), bytes) << text;
        EXPECT_EQ(Deserialize(bytes).Root.Value(), text);
    }
}

TEST_F(JsonTree, EveryChildThatIsCountedIsStored) {
    JSONArray array;
    for (const JSONNode& child : {JSONNode(), JSONNode::Blank(), array[9], Parse("{a:1}")}) array.Add(child);
    // The count says 4, so the three empty children must be written as empty strings, or a reader
    // would run past the end.
    EXPECT_EQ(Serialize(array),
              "\1\4\0\0\0"
              "\3\0\3\0\3\0"
              "\2\1\0\0\0\1a\4\1\0\0\0"s);
    EXPECT_EQ(LoadFromBase64(SaveToBase64(array)).Root.ToString(), R"([ "", "", "", {"a":"1"} ])");
}

TEST_F(JsonTree, AnUnknownTagIsCountedAndReadingGoesOn) {
    Log.ExpectError("[JSON] Error deserializing JSON. Unknown tag: 9");
    // The unknown tag takes up one byte and yields "0"; the next element is then read as usual,
    // and bytes after the root are ignored.
    const auto [root, errors] = Deserialize("\1\2\0\0\0\x09\6\2 trailing"s);
    EXPECT_EQ(root.ToString(), R"([ "0", "true" ])");
    EXPECT_EQ(errors, 1);
}

TEST_F(JsonTree, CountsLengthsAndDepthBeyondTheInputAreErrors) {
    const std::string whole = Serialize(Parse("{a:[1,0.5,text], b:{c:3000000000}}"));
    for (size_t size = 0; size < whole.size(); ++size) EXPECT_ANY_THROW(Deserialize(whole.substr(0, size))) << size;

    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "\1\1\0\0\0"s;
    // In turn: a count with one element behind it, a length beyond the input, a length that never
    // ends, and nesting too deep to follow.
    for (const std::string& bytes :
         {"\1\xFF\xFF\xFF\x7F\6\1"s, "\3\xFF\xFF\xFF\xFF\x7F"s, "\3" + std::string(20, '\x80'), deep}) {
        EXPECT_ANY_THROW(Deserialize(bytes));
    }

    JSONArray loop;
    loop.Add(loop);
    EXPECT_THROW(Serialize(loop), std::length_error);
    EXPECT_THROW(loop.ToString(), std::length_error);
    // Ends the cycle before the array goes out of scope.
    loop.Remove(0);
}

TEST_F(JsonTree, ADeltaHoldsCopiesOfWhatChanged) {
    using namespace Core::JSONUtils;
    const JSONNode before = Parse("{same:{x:1,y:2}, list:[1,2], kind:[], gone:1}");
    const JSONNode after = Parse("{same:{y:2,x:1}, list:[2,1], kind:{}, added:5}");
    // Member order does not count but element order does, and an empty array differs from an empty
    // object. A removed member leaves no trace in the delta, so applying it keeps "gone".
    const JSONNode delta = GetDeltaObject(before, after);
    after["list"].Add("3");
    EXPECT_EQ(delta.ToString(), R"({"list":[ "2", "1" ], "kind":{}, "added":"5"})");

    ApplyJSON(before, delta);
    EXPECT_TRUE(IsEqualJSON(before, Parse("{same:{x:1,y:2}, list:[2,1], kind:{}, gone:1, added:5}")));
}

}  // namespace
}  // namespace Vornix
