/*
 * Checks how records are read from JSON and written back. A record hands each key with a reference
 * to its member to a visitor in Fields, so one list of fields serves both directions. The tests go
 * from defaults, null and nested values to error paths, number ranges, nesting limits and the
 * release of deep documents, then to a type with its own traits and one reached through the
 * registry. They share the record types but no objects, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

// The numbers are part of the JSON form: the texts below read 1 as Item and expect Item to be
// written as 1.
enum class Kind { Currency = 0, Item = 1, State = 2 };

struct ElementData {
    Kind type = Kind::Currency;
    std::string key;
    int value = 0;
    // The order of these calls is the order of the keys in the written text, which the tests
    // compare literally.
    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("key", key);
        v("value", value);
    }
};

struct BaseData {
    std::string id = "none";
    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};

// Most defaults differ from a type's zero value, so a test can tell a default that was kept from a
// member that was reset: count stays 5, not 0.
struct RecordData : BaseData {
    int count = 5;
    float ratio = 0.1f;
    bool enabled = true;
    std::vector<std::string> tags{"a"};
    std::map<std::string, int> scores;
    // JSON object keys are texts, so an int key is converted both ways: "3" reads as 3, and 2 is
    // written as "2".
    std::map<int, std::string> names;
    std::optional<int> best;
    std::optional<ElementData> bonus;
    std::vector<ElementData> costs;
    template <class V>
    void Fields(V& v) {
        // Comes first so that id leads the written text. Without this call id would be neither
        // read nor written, as this Fields hides the base's.
        BaseData::Fields(v);
        v("count", count);
        v("ratio", ratio);
        v("enabled", enabled);
        v("tags", tags);
        v("scores", scores);
        v("names", names);
        v("best", best);
        v("bonus", bonus);
        v("costs", costs);
    }
};

meta::Json Parse(const char* text) { return meta::Json::parse(text); }

TEST(JsonRecordTest, AbsentKeysKeepDefaults) {
    RecordData record;
    // Without a strict context the key "unknown" is passed over and the read still succeeds.
    ASSERT_TRUE(meta::FromJson(Parse(R"({"count": 9, "unknown": 1})"), record));
    EXPECT_EQ(record.count, 9);
    EXPECT_EQ(record.id, "none");
    EXPECT_FLOAT_EQ(record.ratio, 0.1f);
    EXPECT_TRUE(record.enabled);
    EXPECT_EQ(record.tags, std::vector<std::string>{"a"});
    EXPECT_FALSE(record.best.has_value());

    RecordData fromEmpty;
    ASSERT_TRUE(meta::FromJsonText("{}", fromEmpty));
    // The records have no comparison of their own, so they are compared through their JSON.
    EXPECT_EQ(meta::ToJson(fromEmpty), meta::ToJson(RecordData{}));
}

TEST(JsonRecordTest, NullKeepsDefaultsExceptForOptionals) {
    RecordData record;
    // Set beforehand, so the empty optional below shows that null cleared it and not that it was
    // never filled.
    record.best = 3;
    ASSERT_TRUE(meta::FromJson(Parse(R"({"count": null, "tags": null, "best": null})"), record));
    EXPECT_EQ(record.count, 5);
    EXPECT_EQ(record.tags, std::vector<std::string>{"a"});
    EXPECT_FALSE(record.best.has_value());
}

TEST(JsonRecordTest, ReadsNestedValues) {
    RecordData record;
    // Covers conversions too: the whole number 2 goes into a float, and 1.0 goes into an int
    // because it has no fraction. Keys absent from a nested record keep that record's own
    // defaults, so the bonus has value 0.
    ASSERT_TRUE(meta::FromJsonText(R"({
        "id": "r1", "ratio": 2, "enabled": false, "tags": [],
        "scores": {"x": 1, "y": 2}, "names": {"3": "three"}, "best": 12,
        "bonus": {"type": 1, "key": "hat"},
        "costs": [{"type": 0, "key": "coins", "value": 30}, {"type": 2, "value": 1.0}]
    })",
                                   record));
    EXPECT_EQ(record.id, "r1");
    EXPECT_FLOAT_EQ(record.ratio, 2.0f);
    EXPECT_FALSE(record.enabled);
    EXPECT_TRUE(record.tags.empty());
    EXPECT_EQ(record.scores, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
    EXPECT_EQ(record.names, (std::map<int, std::string>{{3, "three"}}));
    EXPECT_EQ(record.best, 12);
    // An ASSERT, since the lines after it reach into the optional.
    ASSERT_TRUE(record.bonus.has_value());
    EXPECT_EQ(record.bonus->type, Kind::Item);
    EXPECT_EQ(record.bonus->key, "hat");
    EXPECT_EQ(record.bonus->value, 0);
    ASSERT_EQ(record.costs.size(), 2u);
    EXPECT_EQ(record.costs[0].key, "coins");
    EXPECT_EQ(record.costs[0].value, 30);
    EXPECT_EQ(record.costs[1].type, Kind::State);
    EXPECT_EQ(record.costs[1].value, 1);
}

TEST(JsonRecordTest, WritesFieldsInOrderWithEnumsAsNumbers) {
    RecordData record;
    record.names[2] = "two";
    record.costs.push_back({Kind::Item, "hat", 2});
    // The float is written as 0.1, not with the longer digits it has as a double. Empty optionals
    // are written as null and empty maps as {}, so no field is left out.
    EXPECT_EQ(meta::ToJsonText(record),
              R"({"id":"none","count":5,"ratio":0.1,"enabled":true,"tags":["a"],"scores":{},)"
              R"("names":{"2":"two"},"best":null,"bonus":null,)"
              R"("costs":[{"type":1,"key":"hat","value":2}]})");

    RecordData copy;
    ASSERT_TRUE(meta::FromJsonText(meta::ToJsonText(record), copy));
    EXPECT_EQ(meta::ToJson(copy), meta::ToJson(record));
}

TEST(JsonRecordTest, ErrorsNameThePathAndChangeNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A path joins fields with dots and puts array positions, counted from 0, in brackets: the
    // second cost's key is costs[1].key. An error in the outermost value has no path, so its
    // message stands alone. 3000000000 is whole but above the int maximum of 2147483647.
    const std::vector<Case> cases = {
        {R"({"count": "many"})", "count: expected a number"},
        {R"({"count": 1.5})", "count: expected a whole number"},
        {R"({"count": 3000000000})", "count: number out of range"},
        {R"({"enabled": 1})", "enabled: expected true or false"},
        {R"({"tags": "a"})", "tags: expected an array"},
        {R"({"tags": ["a", 2]})", "tags[1]: expected a string"},
        {R"({"names": {"x": "y"}})", "names.x: bad key"},
        {R"({"costs": [{}, {"key": 4}]})", "costs[1].key: expected a string"},
        {R"([1])", "expected an object"},
        {R"({"count": )", nullptr},  // malformed text
    };
    for (const Case& c : cases) {
        RecordData record;
        // Neither the default 5 nor a number from the texts, so finding 77 afterwards shows that a
        // failed read left the record as it was.
        record.count = 77;
        std::string error;
        EXPECT_FALSE(meta::FromJsonText(c.text, record, &error)) << c.text;
        if (c.error) {
            EXPECT_EQ(error, c.error);
        } else {
            // With position 0, rfind matches only at the start, so this tests the prefix and
            // leaves the parser's own wording open.
            EXPECT_EQ(error.rfind("not valid JSON", 0), 0u) << error;
        }
        EXPECT_EQ(record.count, 77) << c.text;
    }
}

TEST(JsonRecordTest, UnknownKeysAreErrorsWhenTheContextSaysSo) {
    // The argument true turns unknown keys into errors.
    meta::ReadContext strict(true);
    RecordData record;
    meta::ReadFields(Parse(R"({"id": "x", "colour": 1, "costs": [{"keys": "a"}]})"), record,
                     strict);
    // ReadFields fills the record in place: id is read although the same read gathers errors.
    EXPECT_EQ(record.id, "x");
    ASSERT_EQ(strict.ErrorCount(), 2u);
    // The nested error comes first, although colour stands earlier in the text.
    EXPECT_EQ(strict.Errors()[0].path, "costs[0].keys");
    EXPECT_EQ(strict.Errors()[1].path, "colour");
    EXPECT_EQ(strict.Errors()[1].message, "unknown field");
}

// The value read from text, written back as JSON, or the read's first error.
template <class T>
std::string ReadBack(const std::string& text) {
    // The braces start numbers at zero and maps empty.
    T value{};
    std::string error;
    if (!meta::FromJsonText(text, value, &error)) return error;
    return meta::ToJsonText(value);
}

TEST(JsonNumberTest, NumbersBeyondTheTargetAreErrorsNeverWrapped) {
    struct Case {
        const char* what;
        // Each row points to a ReadBack of its own target type, so one table can cover many types.
        std::string (*read)(const std::string&);
        const char* text;
        const char* result;
    };
    // Reals near 2^64 are 2048 apart, so the largest one below it is 18446744073709551616 - 2048 =
    // 18446744073709549568. That one must pass and 2^64 itself must fail, though the largest u64
    // turns into 2^64 when rounded to a double. The signed range is lopsided: -2^63 fits and 2^63
    // does not. The key 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits.
    const Case cases[] = {
        {"u64 from 2^64 as a real", ReadBack<std::uint64_t>, "18446744073709551616.0",
         "number out of range"},
        {"u64 from the largest real below 2^64", ReadBack<std::uint64_t>, "18446744073709549568.0",
         "18446744073709549568"},
        {"u64 from its largest integer", ReadBack<std::uint64_t>, "18446744073709551615",
         "18446744073709551615"},
        {"i64 from 2^63 as a real", ReadBack<std::int64_t>, "9223372036854775808.0",
         "number out of range"},
        {"i64 from -2^63 as a real", ReadBack<std::int64_t>, "-9223372036854775808.0",
         "-9223372036854775808"},
        {"i64 from 2^63 as an integer", ReadBack<std::int64_t>, "9223372036854775808",
         "number out of range"},
        {"u32 from 2^32 as a real", ReadBack<std::uint32_t>, "4294967296.0", "number out of range"},
        {"u32 from -1", ReadBack<std::uint32_t>, "-1", "number out of range"},
        {"int from 2^31", ReadBack<int>, "2147483648", "number out of range"},
        {"float beyond its range", ReadBack<float>, "1e39", "number out of range"},
        {"float below its range", ReadBack<float>, "-1e39", "number out of range"},
        {"float at its largest", ReadBack<float>, "3.4028234663852886e38", "3.4028235e+38"},
        {"int map key beyond 32 bits", ReadBack<std::map<int, int>>, R"({"4294967297": 1})",
         "4294967297: key out of range"},
        {"int map key that is no number", ReadBack<std::map<int, int>>, R"({"7up": 1})",
         "7up: bad key"},
        {"u64 map key at its largest", ReadBack<std::map<std::uint64_t, int>>,
         R"({"18446744073709551615": 1})", R"({"18446744073709551615":1})"},
        {"i8 map key", ReadBack<std::map<std::int8_t, int>>, R"({"-128": 1, "128": 2})",
         "128: key out of range"},
    };
    // Values and errors both come back as text, so one comparison serves both kinds of row.
    for (const Case& c : cases) EXPECT_EQ(c.read(c.text), c.result) << c.what;
}

TEST(JsonParseTest, OutsideTextGivesAnErrorNeverAnExceptionAndNestingIsCapped) {
    // nested(3) gives [[[]]].
    const auto nested = [](int levels) {
        return std::string(levels, '[') + std::string(levels, ']');
    };
    // objects(2) gives {"a":{"a":1}}.
    const auto objects = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += R"({"a":)";
        return text + "1" + std::string(levels, '}');
    };
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // null: parses
    };
    // The column is that of the bracket that goes too deep. Each {"a": takes 5 characters, so the
    // 1001st object opens at column 1000 * 5 + 1 = 5001. In the text with brackets inside a
    // string, 2 + 2000 + 5 = 2007 characters come before the nested part; the outer array is level
    // 1, so the 1000th bracket of that part is level 1001, at column 3007.
    const Case cases[] = {
        {"nesting at the limit", nested(meta::kMaxJsonDepth), nullptr},
        {"one level more", nested(meta::kMaxJsonDepth + 1),
         "not valid JSON: line 1, column 1001: nesting deeper than 1000 levels"},
        {"30000 levels of objects", objects(30000),
         "not valid JSON: line 1, column 5001: nesting deeper than 1000 levels"},
        {"brackets inside texts do not count",
         "[\"" + std::string(2000, '[') + "\\\"\", " + nested(1000) + "]",
         "not valid JSON: line 1, column 3007: nesting deeper than 1000 levels"},
        {"a number beyond a double", "{\n  \"level\": 1e999}",
         "not valid JSON: line 2, column 12: number overflow parsing '1e999'"},
        {"a syntax error", "{\"a\": 1,\n \"b\" 2}",
         "not valid JSON: line 2, column 6: syntax error"},
        {"no text", "", "not valid JSON: line 1, column 1: syntax error"},
    };
    for (const Case& c : cases) {
        meta::Json json;
        std::string error;
        const bool parsed = meta::ParseJson(c.text, json, &error);
        EXPECT_EQ(parsed, c.error == nullptr) << c.what << ": " << error;
        if (c.error) {
            // Only the start is compared, as more text may follow the expected part.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
            EXPECT_TRUE(json.is_null()) << c.what;
        }
    }
}

struct RawHolder {
    std::string id = "kept";
    // Takes whatever JSON stands under its key, so its depth is set by the text and not by the
    // record's type.
    meta::Json extra;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("extra", extra);
    }
};

TEST(JsonParseTest, ARecordWithARawFieldRefusesTooDeepText) {
    RawHolder holder;
    std::string error;
    std::string text =
        R"({"id": "x", "extra": )" + std::string(20000, '[') + std::string(20000, ']') + "}";
    EXPECT_FALSE(meta::FromJsonText(text, holder, &error));
    EXPECT_NE(error.find("nesting deeper than 1000 levels"), std::string::npos) << error;
    // The id comes before the deep part in the text, yet it is not taken over, because the text is
    // refused as a whole.
    EXPECT_EQ(holder.id, "kept");
    // The object around the 900 arrays makes 901 levels, which is within the limit of 1000.
    text = R"({"id": "x", "extra": )" + std::string(900, '[') + std::string(900, ']') + "}";
    ASSERT_TRUE(meta::FromJsonText(text, holder, &error)) << error;
    EXPECT_EQ(meta::ToJsonText(holder),
              R"({"id":"x","extra":)" + std::string(900, '[') + std::string(900, ']') + "}");
}

TEST(JsonReleaseTest, ADocumentIsFreedWholeAtAnyDepth) {
    // A parsed scene and a document built far deeper than text may nest (the release must not
    // recurse into all of it).
    meta::Json parsed;
    ASSERT_TRUE(meta::ParseJson(
        R"({"objects": [{"name": "a", "children": [{"name": "b", "children": []}]}, [1, [2]]]})",
        parsed));
    meta::Json deep = 1;
    // Each round wraps the document in an array and an object, so 200000 rounds give 400000
    // levels. The moves matter: a copy in each round would walk all the levels built so far.
    for (int i = 0; i < 200000; ++i) {
        meta::Json outer = meta::Json::array();
        outer.push_back(std::move(deep));
        deep = meta::Json::object();
        deep["level"] = std::move(outer);
    }
    // Pointers, because a list of the documents themselves would copy them, and copying the deep
    // one recurses through its levels.
    for (meta::Json* json : {&parsed, &deep}) {
        meta::ReleaseJson(*json);
        EXPECT_TRUE(json->is_null());
    }
}

// An engine-like type read through its own traits and a derived context.
struct Handle {
    std::string target;
};

// Carries what a reference is looked up in, and gathers each error as one line of text.
struct LookupContext : meta::ReadContext {
    std::map<std::string, std::string> known{{"door", "Door object"}};
    std::vector<std::string> lines;

protected:
    void OnError(meta::ReadError error) override {
        lines.push_back(error.path + " " + error.message);
    }
};

}  // namespace

// Stands outside the unnamed namespace, since a specialization must be declared in a namespace
// that encloses the template. It must also come before the first read of a Handle, which would
// otherwise pick the general template.
template <>
struct meta::JsonTraits<Handle> {
    static void Read(const Json& json, Handle& value, ReadContext& context) {
        // Null when the read runs with another kind of context, which the next check turns into an
        // error.
        auto* lookup = dynamic_cast<LookupContext*>(&context);
        // The order counts: contains is asked of an object only, and json["ref"] below needs the
        // key to exist, as indexing a const value by a missing key is undefined.
        if (!json.is_object() || !json.contains("ref") || !lookup)
            return context.Error("expected a reference");
        const auto it = lookup->known.find(json["ref"].get<std::string>());
        if (it == lookup->known.end()) return context.Error("unresolved reference");
        value.target = it->second;
    }
    static Json Write(const Handle& value) { return {{"ref", value.target}}; }
};

namespace {

struct Holder {
    Handle main;
    std::vector<Handle> others;
    template <class V>
    void Fields(V& v) {
        v("main", main);
        v("others", others);
    }
};

TEST(JsonTraitsTest, CustomTraitsSeeTheDerivedContext) {
    LookupContext context;
    Holder holder;
    // False because "gate" is not among the known names. The holder still keeps what could be
    // read, so main is resolved although the call as a whole fails.
    EXPECT_FALSE(meta::FromJson(Parse(R"({"main": {"ref": "door"}, "others": [{"ref": "gate"}]})"),
                                holder, context));
    EXPECT_EQ(holder.main.target, "Door object");
    EXPECT_EQ(context.lines, std::vector<std::string>{"others[0] unresolved reference"});
    // Overriding OnError does not replace the count, which the base context still keeps.
    EXPECT_EQ(context.ErrorCount(), 1u);
}

TEST(JsonTraitsTest, RegistryReadsAndWritesFieldsOfARegisteredType) {
    meta::Registry registry;
    registry.Type<ElementData>("ElementData");
    const meta::TypeInfo* info = registry.FindByName("ElementData");
    // Ends the test on a null pointer, as the lines below go through info.
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->HasFields());
    auto element = info->CreateShared<ElementData>();
    meta::ReadContext context(true);
    // The unknown key is recorded as an error, but it does not stop key and value from being read.
    info->ReadFields(element.get(), Parse(R"({"key": "gem", "value": 4, "extra": 0})"), context);
    EXPECT_EQ(element->key, "gem");
    EXPECT_EQ(element->value, 4);
    EXPECT_EQ(context.FirstErrorText(), "extra: unknown field");
    // The type was not in the text, so it is written with its default Currency, as 0.
    EXPECT_EQ(meta::DumpJson(info->WriteFields(element.get())),
              R"({"type":0,"key":"gem","value":4})");
}

}  // namespace
