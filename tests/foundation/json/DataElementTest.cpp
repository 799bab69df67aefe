/*
 * Exercises the JSON document tree from parsing through lookup and editing to writing it back as
 * text. Documents come from DataElement::Parse, from value trees, or from DataObject and DataArray
 * nodes filled by hand, and are then checked through Item, Count, DataType and the text they
 * produce. Two kinds of nothing run through the tests: an empty pointer is a member or element
 * that exists without a value, while the shared Null node answers lookups that found nothing.
 * Nodes are held by shared pointers and compared by identity, so an edit through one handle shows
 * in each document that holds the node.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "JsonTestSupport.h"
#include "foundation/json/DataArray.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/DataObject.h"

namespace foundation::json {
namespace {

using test::Held;
using test::Saved;
using test::Value;

TEST(DataElementTest, ParsedDocumentIsQueriedByKeyAndIndex) {
    const std::string text = R"({"a": 1, "b": [true, null, "x"], "c": null})";
    const DataElementPtr doc = DataElement::Parse(text);

    ASSERT_EQ(doc->DataType(), DataType::Object);
    EXPECT_EQ(doc->DataType(), DataType::Object);
    EXPECT_EQ(doc->Item("a")->DataType(), DataType::Number);
    EXPECT_EQ(Held<std::int64_t>(doc->Item("a")), 1);

    const DataElementPtr b = doc->Item("b");
    // ASSERT rather than EXPECT, because the indexed lookups below throw if the array is shorter.
    // With the null gone, "x" moves from position 2 in the text to index 1.
    ASSERT_EQ(b->Count(), 2);  // the null element is dropped
    EXPECT_TRUE(Held<bool>(b->Item(0)));
    EXPECT_EQ(Held<std::string>(b->Item(1)), "x");

    EXPECT_TRUE(doc->ContainsKey("c"));
    // Callers must test this pointer before using it. An absent key such as "z" gives a real node
    // instead, so calls on that result can be chained.
    EXPECT_EQ(doc->Item("c"), nullptr);  // an empty member, not the Null node
    EXPECT_FALSE(doc->ContainsKey("z"));
    EXPECT_TRUE(doc->Item("z")->IsNull());

    // An unedited document gives back its source text, including the null that Count no longer
    // sees. This check has to come before SetItem, after which the text is built from the nodes
    // and that null is gone, while the empty member "c" is still written.
    EXPECT_EQ(doc->ToString(), text);
    doc->SetItem("d", Value(2.5));
    EXPECT_EQ(doc->ToString(), R"({"a": 1, "b": [true, "x"], "c": null, "d": 2.5})");
}

TEST(DataElementTest, LookupsOnMissingNodesChainToTheNullNode) {
    const DataElementPtr doc = DataElement::Parse(R"({"n": 5, "list": [1]})");
    // The first lookup already misses; the next two run on the Null node, which takes a key or an
    // index and returns itself.
    const DataElementPtr missing = doc->Item("x")->Item("y")->Item(3);

    EXPECT_TRUE(missing->IsNull());
    EXPECT_EQ(missing, DataElement::Null());
    EXPECT_EQ(missing->Count(), 0);
    EXPECT_EQ(missing->ToString(), "");
    // Conversions of the Null node differ by target: the integer one gives zero, the boolean one
    // throws.
    EXPECT_EQ(DataElement::ToInt32(missing), 0);
    EXPECT_THROW(DataElement::ToBool(missing), InvalidCastError);
    // Keys on non-objects and indexes on non-arrays give the Null node too.
    EXPECT_TRUE(doc->Item("n")->Item("k")->IsNull());
    EXPECT_TRUE(doc->Item(0)->IsNull());
    EXPECT_TRUE(doc->Item("list")->Item("k")->IsNull());
    EXPECT_TRUE(missing->GetDataPairs().empty());
    // An index outside an array is an error, not the Null node.
    EXPECT_THROW(doc->Item("list")->Item(1), OutOfRangeError);
    // The list has one element, so 0 is its sole valid index. Negative indexes do not count from
    // the end.
    EXPECT_THROW(doc->Item("list")->Item(-1), OutOfRangeError);
}

// A number's spelling picks its stored type. A fraction or exponent gives a double, even for 1.0;
// a plain integer takes the first of int64_t, uint64_t and Decimal that can hold it.
TEST(DataElementTest, ParsedTextsAndTheirKinds) {
    EXPECT_EQ(DataElement::Parse("[]")->DataType(), DataType::Array);
    EXPECT_EQ(DataElement::Parse("[]")->Count(), 0);
    EXPECT_EQ(DataElement::Parse("{}")->DataType(), DataType::Object);
    EXPECT_EQ(Held<std::string>(DataElement::Parse(R"("top")")), "top");
    EXPECT_EQ(Held<double>(DataElement::Parse("1.0")), 1.0);
    EXPECT_EQ(Held<double>(DataElement::Parse("1e2")), 100.0);
    EXPECT_EQ(Held<std::int64_t>(DataElement::Parse("-9223372036854775808")), INT64_MIN);
    // 2^64 - 1 still fits uint64_t, and the next integer up moves to Decimal. One below INT64_MIN
    // goes straight to Decimal, since an unsigned type cannot hold a negative value.
    EXPECT_EQ(Held<std::uint64_t>(DataElement::Parse("18446744073709551615")), UINT64_MAX);
    EXPECT_EQ(Held<Decimal>(DataElement::Parse("18446744073709551616")).ToString(),
              "18446744073709551616");
    EXPECT_EQ(Held<Decimal>(DataElement::Parse("-9223372036854775809")).ToString(),
              "-9223372036854775809");
    // 2^96 - 1 is the largest integer accepted; one more is a parse error.
    EXPECT_EQ(Held<Decimal>(DataElement::Parse("79228162514264337593543950335")).ToString(),
              "79228162514264337593543950335");
    EXPECT_EQ(Held<double>(DataElement::Parse("1e-400")), 0.0);  // underflow reads as zero
    // Fifteen digits are enough to read the smallest subnormal back exactly, and this is also the
    // spelling the writer uses for it.
    EXPECT_EQ(Held<double>(DataElement::Parse("4.94065645841247E-324")),
              std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(Held<std::string>(DataElement::Parse(R"("\u00e9\ud83d\ude00\/\t")")),
              "\xC3\xA9\xF0\x9F\x98\x80/\t");
    // The expected string is built by length, since a "\0" literal would convert to an empty
    // string.
    EXPECT_EQ(Held<std::string>(DataElement::Parse(R"("\u0000")")), std::string(1, '\0'));
    EXPECT_EQ(DataElement::Parse("\xEF\xBB\xBF{\"a\": 1}")->Count(), 1);  // byte-order mark
    EXPECT_EQ(DataElement::Parse(" \t\r\n[1]\n ")->Count(), 1);
}

// Parsing overwrites a repeated name in place, whereas DataObject::Add refuses one. Here "a" ends
// as 3 but still stands before "b".
TEST(DataElementTest, RepeatedNamesInTextKeepTheLastValueAndTheFirstPlace) {
    const DataElementPtr doc = DataElement::Parse(R"({"a": 1, "b": 2, "a": 3})");
    EXPECT_EQ(doc->Count(), 2);
    EXPECT_EQ(Held<std::int64_t>(doc->Item("a")), 3);
    EXPECT_EQ(doc->GetDataPairs()[0].first, "a");
}

// Members are neither sorted nor hashed into another order, and SetItem with a new key appends it.
TEST(DataElementTest, MembersKeepTheOrderInWhichTheyWereAdded) {
    const DataElementPtr doc = DataElement::Parse(R"({"z": 1, "a": 2, "m": 3})");
    doc->SetItem("b", Value(std::int64_t{4}));
    std::vector<std::string> keys;
    for (const auto& [key, node] : doc->GetDataPairs()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "b"}));
    EXPECT_EQ(doc->ToString(), R"({"z": 1, "a": 2, "m": 3, "b": 4})");
}

TEST(DataElementTest, TextFormFollowsEditsAnywhereInTheDocument) {
    const std::string text = R"({"outer": {"inner": [1, 2]}, "x": true})";
    const DataElementPtr doc = DataElement::Parse(text);
    // Asking for the text before editing matters: the root has then already produced a text that
    // the nested edit must make stale.
    EXPECT_EQ(doc->ToString(), text);

    // An edit two levels down shows in the root's text, fresh or already written.
    doc->Item("outer")->Item("inner")->SetItem(0, Value(std::int64_t{7}));
    EXPECT_EQ(doc->ToString(), R"({"outer": {"inner": [7, 2]}, "x": true})");
    doc->Item("outer")->SetItem("added", Value(std::string("y")));
    EXPECT_EQ(doc->ToString(), R"({"outer": {"inner": [7, 2], "added": "y"}, "x": true})");
    EXPECT_EQ(doc->Item("outer")->ToString(), R"({"inner": [7, 2], "added": "y"})");

    // A node shared by two documents: editing it shows in both.
    const auto shared = std::make_shared<DataArray>();
    // Both parents hold the same array node. Their texts are taken once before the edit, so the
    // later checks prove that a parent notices a change made through a handle it never saw.
    const auto first = std::make_shared<DataObject>(std::initializer_list<DataPair>{{"s", shared}});
    const auto second = std::make_shared<DataArray>(std::initializer_list<DataElementPtr>{shared});
    EXPECT_EQ(first->ToString(), R"({"s": []})");
    EXPECT_EQ(second->ToString(), "[[]]");
    shared->Add(Value(false));
    EXPECT_EQ(first->ToString(), R"({"s": [false]})");
    EXPECT_EQ(second->ToString(), "[[false]]");
}

TEST(DataElementTest, ObjectEditsAndTheirErrors) {
    DataObject object;
    object.Add("a", Value(std::int32_t{1}));
    // A member with an empty pointer still occupies its key.
    object.Add(DataPair("b", nullptr));
    EXPECT_TRUE(object.ContainsKey("b"));

    // EXPECT_THROW could not look at ParamName, hence the explicit try block.
    try {
        object.Add("a", Value(true));
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "key");
    }
    object.Add("", Value(true));  // JSON allows the empty name
    EXPECT_TRUE(object.Remove(""));

    // The range is added in order with no rollback: "c" goes in, "a" collides and throws, and "d"
    // is never tried. Code that catches the error is left with the partial result.
    const std::vector<DataPair> more{{"c", Value(std::int32_t{3})}, {"a", nullptr}, {"d", nullptr}};
    EXPECT_THROW(object.AddRange(more), ArgumentError);
    EXPECT_TRUE(object.ContainsKey("c"));   // added before the duplicate
    EXPECT_FALSE(object.ContainsKey("d"));  // not reached
    EXPECT_EQ(object.ToString(), R"({"a": 1, "b": null, "c": 3})");

    DataElementPtr found;
    EXPECT_TRUE(object.TryGetValue("a", found));
    EXPECT_EQ(Held<std::int32_t>(found), 1);
    // A failed lookup also resets the output; found still pointed at the node of "a" from the call
    // before.
    EXPECT_FALSE(object.TryGetValue("zz", found));
    EXPECT_EQ(found, nullptr);  // not the Null node

    // Removing by pair needs the key and the very same node. An equal number in a new node does
    // not match, so the calls below fetch the object's own node first.
    EXPECT_FALSE(object.Remove(DataPair("a", Value(std::int32_t{1}))));  // another node
    EXPECT_TRUE(object.Contains(DataPair("a", object.Item("a"))));
    EXPECT_TRUE(object.Remove(DataPair("a", object.Item("a"))));
    EXPECT_FALSE(object.Remove("a"));
    EXPECT_TRUE(object.Remove("b"));
    EXPECT_EQ(std::vector<std::string>(object.Keys().begin(), object.Keys().end()),
              std::vector<std::string>{"c"});
    EXPECT_EQ(object.ToString(), R"({"c": 3})");
    object.Clear();
    EXPECT_EQ(object.ToString(), "{}");
}

std::string Key(int i) {
    std::string key = "k";  // appended, not "k" + ..., which trips a false GCC 12 warning
    key += std::to_string(i);
    return key;
}

// Removes enough members from a large object to show that key lookup and member order still agree
// after removals, replacements and re-adding.
TEST(DataElementTest, LargeObjectsStayConsistentThroughEdits) {
    DataObject object;
    for (int i = 0; i < 100; ++i) object.SetItem(Key(i), Value(std::int32_t{i}));
    // Removes k0, k3, ... k99, which is 34 keys.
    for (int i = 0; i < 100; i += 3) EXPECT_TRUE(object.Remove(Key(i)));
    // k1 survived the removals, so its value is replaced in place and it is now the first member.
    // k0 was removed, so setting it again appends it at the end.
    object.SetItem("k1", Value(std::int32_t{-1}));
    object.SetItem("k0", Value(std::int32_t{-2}));

    EXPECT_EQ(object.Count(), 100 - 34 + 1);
    // Starts at 1 because k0 is a multiple of 3 that is present again.
    for (int i = 1; i < 100; ++i) {
        EXPECT_EQ(object.ContainsKey(Key(i)), i % 3 != 0) << i;
    }
    EXPECT_EQ(Held<std::int32_t>(object.Item("k1")), -1);
    EXPECT_EQ(Held<std::int32_t>(object.Item("k0")), -2);
    EXPECT_EQ(object.GetDataPairs().front().first, "k1");
    EXPECT_EQ(object.GetDataPairs().back().first, "k0");
}

TEST(DataElementTest, ArrayEditsAndTheirErrors) {
    DataArray array;
    // Add drops an empty pointer, but AddRange stores it as an element that is written as null.
    // The two are not interchangeable for such input.
    array.Add(nullptr);  // ignored
    EXPECT_EQ(array.Count(), 0);
    const DataElementPtr one = Value(std::int32_t{1});
    array.Add(one);
    const std::vector<DataElementPtr> more{nullptr, Value(std::string("s"))};
    array.AddRange(more);  // keeps the empty pointer
    EXPECT_EQ(array.ToString(), R"([1, null, "s"])");

    array.Insert(3, Value(true));  // at the end is allowed
    // The array now has four elements, so 4 would be the last valid insert position. SetItem needs
    // an existing element, which makes 4 already too large for it.
    EXPECT_THROW(array.Insert(5, Value(true)), OutOfRangeError);
    EXPECT_THROW(array.SetItem(4, Value(true)), OutOfRangeError);
    EXPECT_THROW(array.RemoveAt(-1), OutOfRangeError);
    array.SetItem(1, Value(2.5));
    EXPECT_EQ(array.ToString(), R"([1, 2.5, "s", true])");

    EXPECT_EQ(array.IndexOf(one), 0);
    EXPECT_FALSE(array.Remove(Value(std::int32_t{1})));  // equal value, other node
    EXPECT_TRUE(array.Remove(one));
    EXPECT_FALSE(array.Contains(one));
    // With the first node removed, index 0 is the 2.5 that replaced the null.
    array.RemoveAt(0);
    EXPECT_EQ(array.ToString(), R"(["s", true])");
    array.Clear();
    EXPECT_EQ(array.ToString(), "[]");
}

// Merge looks at top-level keys and does not descend: "n" exists on both sides, so its "y" is not
// brought in. "e" counts as present although it is empty, so the 4 is not taken either.
TEST(DataElementTest, MergeAddsOnlyMissingTopLevelMembers) {
    const DataElementPtr first = DataElement::Parse(R"({"a": 1, "n": {"x": 1}, "e": null})");
    const DataElementPtr second = DataElement::Parse(R"({"a": 2, "b": 3, "n": {"y": 2}, "e": 4})");
    first->Merge(second);

    EXPECT_EQ(Held<std::int64_t>(first->Item("a")), 1);
    // Since the node is shared, a later edit of it through either document would show in both.
    EXPECT_EQ(first->Item("b"), second->Item("b"));  // the very node, not a copy
    EXPECT_EQ(first->Item("e"), nullptr);            // an empty member keeps its place
    EXPECT_EQ(first->ToString(), R"({"a": 1, "n": {"x": 1}, "e": null, "b": 3})");

    // Only objects merge, and only with objects.
    first->Merge(DataElement::Parse("[1]"));
    first->Merge(nullptr);
    first->Merge(DataElement::Null());
    EXPECT_EQ(first->Count(), 4);
    const DataElementPtr array = DataElement::Parse("[1]");
    array->Merge(second);
    EXPECT_EQ(array->ToString(), "[1]");
    // The Null node is shared by every failed lookup, so merging into it must leave it empty.
    DataElement::Null()->Merge(second);
    EXPECT_EQ(DataElement::Null()->Count(), 0);
    // Merging with itself finds each key present and must not add to the members while walking
    // them.
    first->Merge(first);
    EXPECT_EQ(first->Count(), 4);
}

TEST(DataElementTest, WrittenTextIsAlwaysValidJsonAndReadsBack) {
    DataObject object;
    object.SetItem("quote", Value(std::string(R"(He said "hi" \o/)")));
    object.SetItem("lines", Value(std::string("a\nb\r\tc\b\f\x01\x1f")));
    object.SetItem("na\"me\n", Value(std::string("\xC3\xA9")));
    // Each broken byte, the lone 0xFF and the cut-off 0xC3, is written as the replacement
    // character U+FFFD. The original bytes are lost, so this member is not compared after reading
    // back.
    object.SetItem("bad", Value(std::string("x\xFFy\xC3")));  // invalid UTF-8

    const std::string text = object.ToString();
    EXPECT_EQ(text, R"({"quote": "He said \"hi\" \\o/", "lines": "a\nb\r\tc\b\f\u0001\u001f", )"
                    R"("na\"me\n": "é", "bad": "x)"
                    "\xEF\xBF\xBD"
                    "y"
                    "\xEF\xBF\xBD"
                    R"("})");
    const DataElementPtr back = DataElement::Parse(text);
    EXPECT_EQ(Held<std::string>(back->Item("quote")), R"(He said "hi" \o/)");
    EXPECT_EQ(Held<std::string>(back->Item("lines")), "a\nb\r\tc\b\f\x01\x1f");
    EXPECT_TRUE(back->ContainsKey("na\"me\n"));
    // The result carries no surrounding quotes; the caller adds them.
    EXPECT_EQ(DataElement::EscapeString("plain"), "plain");
    EXPECT_EQ(DataElement::EscapeString("a\"b\\"), "a\\\"b\\\\");
}

TEST(DataElementTest, RoundTripOfAnEditedDocumentIsStable) {
    const DataElementPtr doc = DataElement::Parse(
        R"({"name": "Glimmer", "level": 3, "ratio": 0.25, "big": 18446744073709551615,
            "huge": 79228162514264337593543950335, "tags": ["a", {"deep": [[], {}]}],
            "on": false})");
    // Edits a node inside an array, so the text must be rebuilt from the nodes and the line breaks
    // of the source disappear.
    doc->Item("tags")->Item(1)->SetItem("new", Value(1.0 / 3));
    // A float is written with float precision. Widened to double first, it would come out as
    // 0.10000000149011612.
    doc->SetItem("f", Value(0.1f));
    const std::string once = doc->ToString();
    const std::string twice = DataElement::Parse(once)->ToString();
    EXPECT_EQ(once, Saved(DataElement::Parse(once)));
    EXPECT_EQ(once, twice);
    EXPECT_EQ(once,
              R"({"name": "Glimmer", "level": 3, "ratio": 0.25, "big": 18446744073709551615, )"
              R"("huge": 79228162514264337593543950335, "tags": ["a", {"deep": [[], {}], )"
              R"("new": 0.33333333333333331}], "on": false, "f": 0.1})");
}

// Three values that cannot be written, each put under the same key in turn and each failing with
// its own error type. The object stays usable after a failed write.
TEST(DataElementTest, NodesWithoutAJsonFormFailToWriteWithoutCrashing) {
    DataObject object;
    object.SetItem("null", DataElement::Null());
    EXPECT_THROW(object.ToString(), InvalidCastError);
    object.SetItem("null", std::make_shared<DataPrimitve>());
    EXPECT_THROW(object.ToString(), InvalidOperationError);
    object.SetItem("null", Value(U'c'));
    try {
        object.ToString();
        ADD_FAILURE() << "a character was written as text";
    } catch (const NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "GetFormattedString from value type Char");
    }
    EXPECT_THROW(Saved(DataElement::Null()), InvalidCastError);

    // A node that holds itself is refused, not followed forever.
    const auto loop = std::make_shared<DataArray>();
    // The array now owns a pointer to itself, so its reference count cannot reach zero until the
    // element is removed.
    loop->Add(loop);
    EXPECT_THROW(loop->ToString(), InvalidOperationError);
    loop->Clear();  // break the cycle so the node is freed
}

// Save can write kinds of value that ToString refuses, putting characters, dates, spans,
// identifiers and addresses in quotes.
TEST(DataElementTest, ByteStreamWritesEveryStringKindValue) {
    DataArray array;
    array.Add(Value(U'\u00e9'));
    array.Add(Value(DateTime(2020, 1, 2, 3, 4, 5)));
    // One day and one second, negated: the sign applies to the whole span, giving -1.00:00:01.
    array.Add(Value(TimeSpan(-(TimeSpan::TicksPerDay + TimeSpan::TicksPerSecond))));
    // The bytes appear in the text in the order given, with no swapping within the first groups.
    array.Add(
        Value(Guid({0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0, 1, 2, 3, 4, 5, 6, 7})));
    array.Add(Value(Uri("http://example.invalid/a?b=\"c\"")));
    // Minus 5400 seconds is an offset of -01:30, and the clock time is written as given, not
    // shifted to UTC.
    array.Add(Value(DateTimeOffset(DateTime(1999, 12, 31, 23, 59, 59),
                                   TimeSpan(-90 * 60 * TimeSpan::TicksPerSecond))));
    array.Add(Value(std::int16_t{-3}));
    array.Add(Value(true));
    std::ostringstream stream;
    array.Save(stream);
    EXPECT_EQ(stream.str(),
              "[\"\xC3\xA9\", \"2020-01-02T03:04:05\", \"-1.00:00:01\", "
              R"("01234567-89ab-cdef-0001-020304050607", "http://example.invalid/a?b=\"c\"", )"
              R"("1999-12-31T23:59:59-01:30", -3, true])");
    // The same array that was just saved fails here.
    EXPECT_THROW(array.ToString(), NotImplementedError);
}

TEST(DataElementTest, PrimitivesFromPlainValues) {
    // A null C string makes a primitive whose type is Null, yet it is not the Null node, so IsNull
    // is false. Check DataType to catch both. An empty string remains a String.
    const auto noText = std::make_shared<DataPrimitve>(static_cast<const char*>(nullptr));
    EXPECT_EQ(noText->DataType(), DataType::Null);
    EXPECT_FALSE(noText->IsNull());
    EXPECT_EQ(std::make_shared<DataPrimitve>("")->DataType(), DataType::String);
    // An empty value yields the one shared Null node, not a new primitive.
    EXPECT_EQ(DataElement::ToDataPrimitive(DataValue{}), DataElement::Null());
    EXPECT_EQ(DataElement::ToDataPrimitive(std::uint16_t{7})->DataType(), DataType::Number);
    EXPECT_EQ(DataElement::ToDataPrimitive(Guid())->DataType(), DataType::String);
    EXPECT_EQ(DataElement::ToDataPrimitive(true)->DataType(), DataType::Boolean);
}

// Containers keyed by strings become objects and other sequences become arrays. An empty inner
// container still gives a node, written as [].
TEST(DataElementTest, ValueTreesBecomeDocuments) {
    const std::map<std::string, std::vector<double>> tree{{"a", {1.5, 2}}, {"b", {}}};
    EXPECT_EQ(DataElement::ToDataElement(tree)->ToString(), R"({"a": [1.5, 2], "b": []})");

    // A vector of pairs also becomes an object and keeps its order. An empty optional becomes an
    // empty member, not the Null node.
    const std::vector<std::pair<std::string, std::optional<std::string>>> pairs{
        {"x", "text"}, {"y", std::nullopt}};
    const DataElementPtr object = DataElement::ToDataElement(pairs);
    EXPECT_EQ(object->ToString(), R"({"x": "text", "y": null})");
    EXPECT_EQ(object->Item("y"), nullptr);

    EXPECT_EQ(DataElement::ToDataElement(std::string("s"))->DataType(), DataType::String);
    EXPECT_EQ(DataElement::ToDataElement("s")->DataType(), DataType::String);
    // Unlike ToDataPrimitive, which returns the Null node for an empty value, this conversion
    // returns an empty pointer, so the result must be checked before use.
    EXPECT_EQ(DataElement::ToDataElement(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(DataElement::ToDataElement(std::optional<int>()), nullptr);
    EXPECT_EQ(DataElement::ToDataElement(std::vector<std::vector<int>>{{1}, {}})->ToString(),
              "[[1], []]");
}

// Exactly MaxDepth levels are accepted; one more is refused, as the parse error tests check.
TEST(DataElementTest, DeepButLimitedNestingParsesAndWrites) {
    const int depth = DataElement::MaxDepth;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    const DataElementPtr doc = DataElement::Parse(text);
    EXPECT_EQ(Saved(doc), text);
    // Replacing the outer array's single element lets go of the whole chain of 999 inner arrays at
    // once.
    doc->SetItem(0, std::make_shared<DataArray>());
    EXPECT_EQ(doc->ToString(), "[[]]");
}

}  // namespace
}  // namespace foundation::json
