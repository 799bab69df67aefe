#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "meta/Json.h"
#include "meta/JsonMapping.h"
#include "meta/JsonValue.h"

namespace {

struct ProfileData {
    meta::JsonValue profile;
    std::vector<meta::JsonValue> actions;
    int count = 0;
    template <class V>
    void Fields(V& v) {
        v("profile", profile);
        v("actions", actions);
        v("count", count);
    }
};

TEST(JsonValueTest, ABoxedFieldReadsAndWritesAsTheValueItselfNullIncluded) {
    struct Case {
        const char* what;
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"an object", R"({"profile":{"playerId":"p1","level":3},"actions":[],"count":1})",
         R"({"profile":{"playerId":"p1","level":3},"actions":[],"count":1})"},
        {"null", R"({"profile":null,"actions":[null,2],"count":0})",
         R"({"profile":null,"actions":[null,2],"count":0})"},
        {"absent", R"({"count":2})", R"({"profile":null,"actions":[],"count":2})"},
        {"an array and a text", R"({"profile":[1,"x"],"actions":["a",{"b":true}]})",
         R"({"profile":[1,"x"],"actions":["a",{"b":true}],"count":0})"},
    };
    for (const Case& c : cases) {
        ProfileData record;
        std::string error;
        ASSERT_TRUE(meta::FromJsonText(c.text, record, &error)) << c.what << ": " << error;
        EXPECT_EQ(meta::ToJsonText(record), c.written) << c.what;
        EXPECT_EQ(meta::WriteJsonText(record), c.written) << c.what;
    }
}

TEST(JsonValueTest, CopiesAreDeepComparedByValueAndAMovedFromBoxHoldsNull) {
    meta::JsonValue empty;
    EXPECT_TRUE(empty.Get().is_null());
    EXPECT_EQ(empty, meta::JsonValue(meta::Json(nullptr)));

    meta::JsonValue original = meta::Json{{"playerId", "p1"}};
    meta::JsonValue copy = original;
    EXPECT_EQ(copy, original);
    copy.Get()["playerId"] = "p2";
    EXPECT_EQ(original.Get()["playerId"], "p1");
    EXPECT_FALSE(copy == original);

    copy = original;
    EXPECT_EQ(copy, original);
    meta::JsonValue moved = std::move(copy);
    EXPECT_EQ(moved, original);
    EXPECT_TRUE(copy.Get().is_null());  // a moved-from box is null by contract
}

struct CountData {
    int count = 7;
    template <class V>
    void Fields(V& v) {
        v("count", count);
    }
};

TEST(JsonMappingTest, TextReadsThroughTheErasedMappingMatchTheTypedOnes) {
    struct Case {
        const char* what;
        const char* text;
        bool reads;
        bool readsAsObject;
        int count;  // after the all-or-nothing read
    };
    const Case cases[] = {
        {"an object", R"({"count":3})", true, true, 3},
        {"an empty object", "{}", true, true, 7},
        {"null keeps the record", "null", true, false, 7},
        {"an array", "[1]", false, false, 7},
        {"a wrong kind", R"({"count":"x"})", false, false, 7},
        {"no JSON", "{", false, false, 7},
    };
    for (const Case& c : cases) {
        CountData typed;
        std::string typedError;
        const bool typedReads = meta::FromJsonText(c.text, typed, &typedError);
        CountData erased;
        std::string erasedError;
        EXPECT_EQ(meta::ReadJsonText(c.text, erased, &erasedError), c.reads) << c.what;
        EXPECT_EQ(typedReads, c.reads) << c.what;
        EXPECT_EQ(erasedError, typedError) << c.what;
        EXPECT_EQ(erased.count, c.count) << c.what;
        CountData object;
        EXPECT_EQ(meta::ReadJsonObjectText(c.text, meta::JsonMappingOf<CountData>::Get(), &object),
                  c.readsAsObject)
            << c.what;
    }
}

}  // namespace
