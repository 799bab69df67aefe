/*
 * Pins down the small value holders of the kit: values that report changes, values that can be
 * absent, and values that are one of two kinds. A common thread is the gap between what is stored
 * and what is read: a property switched off, or a kind not in use, reads as empty while its stored
 * value survives and comes back. Equality has its own rules for absent values, NaN, null pointers
 * and shared objects, so the tests list the pairs in tables. Loading from JSON fills the stored
 * fields, and the same reading rules then apply to them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/base/QuibAlternativeProperty.h"
#include "kit/base/QuibDetectableValue.h"
#include "kit/base/QuibOptionalProperty.h"
#include "kit/base/QuibRange.h"
#include "kit/base/QuibUIButtonAudioProperty.h"
#include "kit/base/QuibUIButtonIDProperty.h"
#include "meta/Json.h"

namespace kit {
namespace {

// The distance is taken from the last reported value, not from the last write, so slow drift is
// still noticed. With a tolerance of 0.1 and a record of 1.0, the writes 1.05 and 1.09 stay silent
// and 1.11 is reported and becomes the record; 1.2 is then only 0.09 away, while 1.22 is 0.11 away
// and is reported.
TEST(QuibDetectableValueTest, ATolerantFloatReportsOnceDriftLeavesTheTolerance) {
    // The sign of the tolerance does not matter: both values must give the same reports.
    for (float tolerance : {0.1f, -0.1f}) {
        QuibDetectableFloatValue value(1.0f, tolerance);
        std::vector<float> reported;
        value.onValueChanged.Subscribe([&](float v) { reported.push_back(v); });
        struct Step {
            float write;
            // The whole list of reports up to this step, not just what the step adds.
            std::vector<float> reportedSoFar;
        } steps[] = {
            {1.05f, {}}, {1.09f, {}}, {1.11f, {1.11f}}, {1.2f, {1.11f}}, {1.22f, {1.11f, 1.22f}},
        };
        for (const Step& step : steps) {
            value.SetValue(step.write);
            // A write within the tolerance is stored all the same; only the report is held back.
            EXPECT_EQ(value.Value(), step.write);
            EXPECT_EQ(reported, step.reportedSoFar)
                << "tolerance " << tolerance << ", after " << step.write;
        }
    }
}

TEST(QuibDetectableValueTest, ExactFormsReportEveryChangeOnce) {
    QuibDetectableIntValue value(3);
    std::vector<int> reported;
    value.onValueChanged.Subscribe([&](int v) {
        // The new value must be stored before the handlers run, or a handler that reads the holder
        // would see the old one.
        EXPECT_EQ(value.Value(), v) << "the handler sees the new value";
        reported.push_back(v);
    });
    value.SetValue(3);
    value.SetValue(4);
    value.SetValue(4);
    EXPECT_EQ(reported, std::vector<int>{4});

    // The first write lies 0.4 from the record, within 0.5, and leaves the record at the origin;
    // the second lies 0.6 from it and is the one change counted.
    QuibDetectableVector3Value vector({0, 0, 0}, 0.5f);
    int changes = 0;
    vector.onValueChanged.Subscribe([&](eng::Vector3) { ++changes; });
    vector.SetValue({0.4f, 0, 0});
    vector.SetValue({0, 0, 0.6f});
    EXPECT_EQ(changes, 1);
}

TEST(QuibDetectableValueTest, AbsentValuesOfObjectTypes) {
    QuibDetectableValue<std::shared_ptr<eng::Sprite>> value(nullptr);
    std::vector<std::shared_ptr<eng::Sprite>> reported;
    value.onValueChanged.Subscribe(
        [&](const std::shared_ptr<eng::Sprite>& v) { reported.push_back(v); });
    value.SetValue(nullptr);
    EXPECT_TRUE(reported.empty()) << "null over null";
    // No texture is needed, since the sprite serves only as an object with an identity to compare.
    auto sprite = eng::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f});
    value.SetValue(sprite);
    value.SetValue(sprite);
    value.SetValue(nullptr);
    EXPECT_EQ(reported, (std::vector<std::shared_ptr<eng::Sprite>>{sprite, nullptr}))
        << "the same object once, then null over it";
    QuibDetectableValue<std::optional<std::string>> text(std::string("a"));
    // SetValue() returns whether the write was detected as a change, here for text compared by
    // content.
    EXPECT_FALSE(text.SetValue(std::string("a")));
    EXPECT_TRUE(text.SetValue(std::nullopt));
}

// Writing 6 records 6 and calls the first handler, which writes 7 before the second handler has
// seen 6. The inner raise runs through both handlers with 7, and then the outer one goes on and
// hands 6 to the second. The second handler thus gets 7 first and 6 last, although the value is
// already 7. This ends only because the record is updated before the handlers are called: the
// repeated write of 7 then finds no difference.
TEST(QuibDetectableValueTest, AHandlerThatWritesAgainDetectsAgainstTheNewRecord) {
    QuibDetectableIntValue value(5);
    std::vector<int> reported;
    value.onValueChanged.Subscribe([&](int v) {
        reported.push_back(v);
        if (v == 6) value.SetValue(7);  // nested: 7 differs from the 6 just recorded
        if (v == 7) value.SetValue(7);  // nested: the same as recorded, nothing
    });
    int second = 0;
    value.onValueChanged.Subscribe([&](int v) { second += v; });
    EXPECT_FALSE(value.SetValue(5));
    // The outer write reports a change even though a handler has replaced its value by the time it
    // returns.
    EXPECT_TRUE(value.SetValue(6));
    EXPECT_EQ(reported, (std::vector<int>{6, 7}));
    EXPECT_EQ(value.Value(), 7);
    EXPECT_EQ(second, 7 + 6) << "each raise hands every handler its own value";
    // The nested write left 7 as the record, and the outer raise must not put 6 back when it
    // finishes.
    EXPECT_FALSE(value.SetValue(7));
}

// The steps share one property, so their order matters. The 2 written while absent is dropped, not
// kept for later: switching on afterwards reads 0. The 2 written while used outlives switching
// off, which only hides it.
TEST(QuibOptionalPropertyTest, WritesCountOnlyWhileUsed) {
    QuibOptionalFloatProperty property;
    struct Step {
        const char* what;
        std::optional<bool> used;  // switched first when set
        std::optional<float> write;
        float reads;
    } steps[] = {
        {"new", {}, {}, 0},
        {"written while absent", {}, 2, 0},
        {"switched on", true, {}, 0},
        {"written while used", {}, 2, 2},
        {"switched off", false, {}, 0},
        {"switched on again: the stored value comes back", true, {}, 2},
    };
    for (const Step& step : steps) {
        // The switch comes before the write, so a step holding both would write under the new
        // state.
        if (step.used) property.SetUsed(*step.used);
        if (step.write) property.SetValue(*step.write);
        EXPECT_EQ(property.Value(), step.reads) << step.what;
        EXPECT_EQ(property.Used(), step.used.value_or(property.Used())) << step.what;
    }
    // The last step left the property switched on with 2 stored; switching it off next changes
    // only what is read and printed.
    EXPECT_EQ(property.ToString(), "[QuibOptionalProperty: Used=True, Value=2]");
    property.SetUsed(false);
    EXPECT_EQ(property.ToString(), "[QuibOptionalProperty: Used=False, Value=0]")
        << "the read value, not the stored one";
    EXPECT_EQ(QuibOptionalLanguage(QuibLanguage::Italien).ToString(),
              "[QuibOptionalProperty: Used=True, Value=Italien]");
    EXPECT_EQ(QuibOptionalSpriteProperty().ToString(),
              "[QuibOptionalProperty: Used=False, Value=]");
    // Passing a null text still makes the property used. Used with a null value and not used at
    // all are two states, and only the Used part of the output tells them apart.
    EXPECT_EQ(QuibOptionalStringProperty(std::nullopt).ToString(),
              "[QuibOptionalProperty: Used=True, Value=]");
    EXPECT_EQ(QuibOptionalIntRangeProperty(1, 3).ToString(),
              "[QuibOptionalProperty: Used=True, Value=[QuibRange: From=1, To=3]]");
}

// Two absent properties are equal whatever they store, and an absent one never equals a used one
// here, even if both read 0. Used values compare by content for numbers, vectors and texts, but by
// identity for ranges and sprites.
TEST(QuibOptionalPropertyTest, Equality) {
    QuibOptionalFloatProperty absentA;
    QuibOptionalFloatProperty absentB(5);
    // Built with 5 and then switched off, so that it stores something other than absentA, which
    // was never written.
    absentB.SetUsed(false);
    const QuibOptionalFloatProperty zero(0);
    const QuibOptionalFloatProperty two(2);
    const QuibOptionalFloatProperty alsoTwo(2);
    // NaN is unequal to itself under the plain operator, so the comparison has to treat two NaNs
    // as equal on purpose. Otherwise a property holding NaN would look changed at each comparison.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const QuibOptionalFloatProperty notANumber(nan);
    const QuibOptionalFloatProperty alsoNotANumber(nan);
    const QuibOptionalVector3Property nanVector(eng::Vector3{nan, 1, 2});
    const QuibOptionalVector3Property alsoNanVector(eng::Vector3{nan, 1, 2});
    const QuibOptionalStringProperty text("a");
    const QuibOptionalStringProperty otherText("b");
    const QuibOptionalStringProperty sameText(std::string("a"));
    const QuibOptionalStringProperty nullText(std::nullopt);
    const QuibOptionalStringProperty alsoNullText(std::nullopt);
    const QuibOptionalStringProperty emptyText{std::string()};
    // This and the next property each build a range object of their own from the same ends;
    // sameRange takes over the pointer from this one and so shares its object.
    const QuibOptionalFloatRangeProperty range(1, 3);
    const QuibOptionalFloatRangeProperty equalEnds(1, 3);
    const QuibOptionalFloatRangeProperty sameRange(range.Value());
    auto sprite = eng::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f});
    // Made from the same arguments as the first sprite, yet a separate object, which is what sets
    // the two sprite cases apart.
    auto equalSprite = eng::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f});
    const QuibOptionalSpriteProperty pressSprite(sprite);
    const QuibOptionalSpriteProperty samePressSprite(sprite);
    const QuibOptionalSpriteProperty otherPressSprite(equalSprite);
    // The comparisons run while the table is being built; the loop below only checks the results
    // and names the case that failed. The static form takes a null on either side, while the
    // member form accepts null only as its argument.
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    } cases[] = {
        {"two absent ones with different stored values", absentA.ValueIsEquals(&absentB), true},
        {"absent against used with the empty value", absentA.ValueIsEquals(&zero), false},
        {"equal used values", two.ValueIsEquals(&alsoTwo), true},
        {"different used values", two.ValueIsEquals(&zero), false},
        {"two NaNs", notANumber.ValueIsEquals(&alsoNotANumber), true},
        {"vectors with NaN in the same place", nanVector.ValueIsEquals(&alsoNanVector), true},
        {"against nothing", two.ValueIsEquals(nullptr), false},
        {"two nothings", QuibOptionalFloatProperty::ValueIsEquals(nullptr, nullptr), true},
        {"nothing against one", QuibOptionalFloatProperty::ValueIsEquals(nullptr, &two), false},
        {"one against nothing", QuibOptionalFloatProperty::ValueIsEquals(&two, nullptr), false},
        {"the same text", text.ValueIsEquals(&sameText), true},
        {"different texts", text.ValueIsEquals(&otherText), false},
        {"two used null texts", nullText.ValueIsEquals(&alsoNullText), true},
        {"a null text against a text", nullText.ValueIsEquals(&text), false},
        {"a text against a null text", text.ValueIsEquals(&nullText), false},
        {"a null text against the empty text", nullText.ValueIsEquals(&emptyText), false},
        {"distinct ranges with equal ends", range.ValueIsEquals(&equalEnds), false},
        {"the same range object", range.ValueIsEquals(&sameRange), true},
        {"the same sprite", pressSprite.ValueIsEquals(&samePressSprite), true},
        {"an equal but other sprite", pressSprite.ValueIsEquals(&otherPressSprite), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Giving two ends makes the property used and creates the range object behind it. A default one
// has no such object and reads null, so code that follows the pointer must be ready for that.
TEST(QuibOptionalPropertyTest, RangeFormsBuildTheirRange) {
    const QuibOptionalFloatRangeProperty range(2, 5);
    EXPECT_TRUE(range.Used());
    ASSERT_NE(range.Value(), nullptr);
    EXPECT_EQ(range.Value()->From(), 2);
    EXPECT_EQ(range.Value()->To(), 5);
    const QuibOptionalVector3RangeProperty vectors(eng::Vector3{1, 2, 3}, eng::Vector3{4, 5, 6});
    EXPECT_EQ(vectors.Value()->To(), (eng::Vector3{4, 5, 6}));
    EXPECT_EQ(QuibOptionalColorRangeProperty().Value(), nullptr) << "absent holds no range";
}

TEST(QuibOptionalPropertyTest, SceneFilesSetTheStoredFields) {
    QuibOptionalFloatRangeProperty property;
    std::string error;
    // The keys are the stored fields themselves, and the nested object becomes a new range, as the
    // property held none before.
    ASSERT_TRUE(meta::FromJsonText(R"({"m_Used": true, "m_Value": {"m_From": 1, "m_To": 3}})",
                                   property, &error))
        << error;
    EXPECT_TRUE(property.Used());
    ASSERT_NE(property.Value(), nullptr);
    EXPECT_EQ(property.Value()->From(), 1);
    EXPECT_EQ(property.Value()->To(), 3);
    // The text is compared exactly, so the field order, the missing spaces and the way whole
    // floats are written as 1.0 are all part of the check.
    EXPECT_EQ(meta::ToJsonText(property), R"({"m_Used":true,"m_Value":{"m_From":1.0,"m_To":3.0}})");
    // The same property is loaded again over the range it holds; a null in the text must leave it
    // reading null.
    ASSERT_TRUE(meta::FromJsonText(R"({"m_Value": null})", property, &error)) << error;
    EXPECT_EQ(property.Value(), nullptr);

    QuibOptionalStringProperty text;
    // Null is a legal value for a used text: it loads as an absent string, not as an empty one,
    // and the property stays used.
    ASSERT_TRUE(meta::FromJsonText(R"({"m_Used": true, "m_Value": null})", text, &error)) << error;
    EXPECT_TRUE(text.Used());
    EXPECT_EQ(text.Value(), std::nullopt);

    QuibDetectableIntValue detectable;
    ASSERT_TRUE(meta::FromJsonText(R"({"m_Value": 9})", detectable, &error)) << error;
    EXPECT_EQ(detectable.Value(), 9);
}

enum class Kind : int { None = 0, One = 1, Two = 2 };

// The type of the constructor argument picks the kind: a Kind selects the first, a text or nullopt
// the second. Properties of different kinds are unequal, and two absent texts are equal because
// both are of the second kind and hold nothing.
TEST(QuibAlternativePropertyTest, Equality) {
    using Property = QuibAlternativeProperty<Kind, std::optional<std::string>>;
    const Property one(Kind::One);
    const Property alsoOne(Kind::One);
    const Property two(Kind::Two);
    const Property key(std::string("key"));
    const Property alsoKey(std::string("key"));
    const Property otherKey(std::string("other"));
    const Property absentText(std::nullopt);
    const Property alsoAbsent(std::nullopt);
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    } cases[] = {
        {"the same number", one.ValueIsEquals(&alsoOne), true},
        {"different numbers", one.ValueIsEquals(&two), false},
        {"a number against a text", one.ValueIsEquals(&key), false},
        {"the same text", key.ValueIsEquals(&alsoKey), true},
        {"different texts", key.ValueIsEquals(&otherKey), false},
        {"two absent texts", absentText.ValueIsEquals(&alsoAbsent), true},
        {"an absent text against a text", absentText.ValueIsEquals(&key), false},
        {"a text against an absent one", key.ValueIsEquals(&absentText), false},
        {"against nothing", key.ValueIsEquals(nullptr), false},
        {"two nothings", Property::ValueIsEquals(nullptr, nullptr), true},
        {"nothing against one", Property::ValueIsEquals(nullptr, &key), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Switching is separate from writing: a write to the kind not in use is dropped and does not
// switch to it, so SetFirstUsed() must come before SetSecond(). The stored id survives the time in
// which the text is in use and reads again after switching back.
TEST(QuibAlternativePropertyTest, TheKindNotInUseReadsEmptyAndIgnoresWrites) {
    QuibUIButtonIDProperty property;
    EXPECT_TRUE(property.FirstUsed());
    EXPECT_EQ(property.First(), QuibUIButtonID::None);
    property.SetSecond(std::string("ignored"));
    EXPECT_EQ(property.Second(), std::nullopt);
    property.SetFirst(QuibUIButtonID::Common_Back);
    property.SetFirstUsed(false);
    property.SetSecond(std::string("key"));
    EXPECT_EQ(property.First(), QuibUIButtonID::None) << "the stored id is not read";
    EXPECT_EQ(property.Second(), std::optional<std::string>("key"));
    // Only the kind in use is printed, so the stored id does not show here.
    EXPECT_EQ(property.ToString(), "[QuibAlternativeProperty: FirstUsed=False, Second=key]");
    property.SetFirstUsed(true);
    EXPECT_EQ(property.First(), QuibUIButtonID::Common_Back) << "switching kinds clears nothing";
    EXPECT_EQ(property.ToString(), "[QuibAlternativeProperty: FirstUsed=True, First=Common_Back]");

    // Unlike the button id, whose default reads None, the audio property starts with a real entry
    // of the first kind.
    const QuibUIButtonAudioProperty audio;
    EXPECT_TRUE(audio.FirstUsed());
    EXPECT_EQ(static_cast<int>(audio.First()), 1001);
    EXPECT_EQ(QuibUIButtonAudioProperty(std::string("pop")).Second(),
              std::optional<std::string>("pop"));
}

TEST(QuibAlternativePropertyTest, SceneFilesSetTheStoredFields) {
    QuibUIButtonIDProperty property;
    std::string error;
    // Both kinds are filled in the text, but the flag decides what is read: m_First is loaded as 1
    // and First() still returns None.
    ASSERT_TRUE(meta::FromJsonText(R"({"m_FirstUsed": false, "m_First": 1, "m_Second": "go"})",
                                   property, &error))
        << error;
    EXPECT_EQ(property.Second(), std::optional<std::string>("go"));
    EXPECT_EQ(property.First(), QuibUIButtonID::None);
    // A fresh property writes both kinds, including the unused one, which appears as null.
    EXPECT_EQ(meta::ToJsonText(QuibUIButtonIDProperty()),
              R"({"m_FirstUsed":true,"m_First":0,"m_Second":null})");
}

}  // namespace
}  // namespace kit
