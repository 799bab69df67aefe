#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/tools/QuibAlternativeProperty.h"
#include "kit/tools/QuibDetectableValue.h"
#include "kit/tools/QuibOptionalProperty.h"
#include "kit/tools/QuibRange.h"
#include "meta/Json.h"

namespace kit {
namespace {

TEST(QuibDetectableValueTest, ATolerantFloatReportsOnceDriftLeavesTheTolerance) {
    for (float tolerance : {0.1f, -0.1f}) {
        QuibDetectableFloatValue value(1.0f, tolerance);
        std::vector<float> reported;
        value.onValueChanged.Subscribe([&](float v) { reported.push_back(v); });
        struct Step {
            float write;
            std::vector<float> reportedSoFar;
        } steps[] = {
            {1.05f, {}}, {1.09f, {}}, {1.11f, {1.11f}}, {1.2f, {1.11f}}, {1.22f, {1.11f, 1.22f}},
        };
        for (const Step& step : steps) {
            value.SetValue(step.write);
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
        EXPECT_EQ(value.Value(), v) << "the handler sees the new value";
        reported.push_back(v);
    });
    value.SetValue(3);
    value.SetValue(4);
    value.SetValue(4);
    EXPECT_EQ(reported, std::vector<int>{4});

    QuibDetectableVector3Value vector({0, 0, 0}, 0.5f);
    int changes = 0;
    vector.onValueChanged.Subscribe([&](eng::Vector3) { ++changes; });
    vector.SetValue({0.4f, 0, 0});
    vector.SetValue({0, 0, 0.6f});
    EXPECT_EQ(changes, 1);
}

TEST(QuibDetectableValueTest, AbsentValuesOfObjectTypes) {
    QuibDetectableValue<std::shared_ptr<eng::Sprite>> value(nullptr);
    int changes = 0;
    value.onValueChanged.Subscribe([&](const std::shared_ptr<eng::Sprite>&) { ++changes; });
    value.SetValue(nullptr);
    EXPECT_EQ(changes, 0) << "null over null";
    auto sprite = eng::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f});
    value.SetValue(sprite);
    value.SetValue(nullptr);
    EXPECT_EQ(changes, 2);
}

TEST(QuibOptionalPropertyTest, WritesCountOnlyWhileUsed) {
    QuibOptionalIntProperty property;
    EXPECT_FALSE(property.Used());
    EXPECT_EQ(property.Value(), 0);
    property.SetValue(7);
    EXPECT_EQ(property.Value(), 0) << "written while absent";
    property.SetUsed(true);
    EXPECT_EQ(property.Value(), 0);
    property.SetValue(7);
    EXPECT_EQ(property.Value(), 7);
    property.SetUsed(false);
    EXPECT_EQ(property.Value(), 0);
    property.SetUsed(true);
    EXPECT_EQ(property.Value(), 7) << "the stored value comes back";
    EXPECT_EQ(property.ToString(), "[QuibOptionalProperty: Used=True, Value=7]");
    const QuibOptionalLanguage language(QuibLanguage::Italien);
    EXPECT_EQ(language.ToString(), "[QuibOptionalProperty: Used=True, Value=Italien]");
    EXPECT_EQ(QuibOptionalSpriteProperty().ToString(),
              "[QuibOptionalProperty: Used=False, Value=]");
}

TEST(QuibOptionalPropertyTest, Equality) {
    QuibOptionalFloatProperty absentA;
    QuibOptionalFloatProperty absentB(5);
    absentB.SetUsed(false);
    QuibOptionalFloatProperty zero(0);
    QuibOptionalFloatProperty two(2);
    QuibOptionalFloatProperty alsoTwo(2);
    QuibOptionalStringProperty text("a");
    QuibOptionalStringProperty otherText("b");
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    } cases[] = {
        {"two absent ones with different stored values", absentA.ValueIsEquals(&absentB), true},
        {"absent against used with the empty value", absentA.ValueIsEquals(&zero), false},
        {"equal used values", two.ValueIsEquals(&alsoTwo), true},
        {"different used values", two.ValueIsEquals(&zero), false},
        {"against nothing", two.ValueIsEquals(nullptr), false},
        {"two nothings", QuibOptionalFloatProperty::ValueIsEquals(nullptr, nullptr), true},
        {"nothing against one", QuibOptionalFloatProperty::ValueIsEquals(nullptr, &two), false},
        {"different texts", text.ValueIsEquals(&otherText), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(QuibOptionalPropertyTest, RangeFormsBuildTheirRange) {
    const QuibOptionalFloatRangeProperty range(2, 5);
    EXPECT_TRUE(range.Used());
    EXPECT_EQ(range.Value().From(), 2);
    EXPECT_EQ(range.Value().To(), 5);
    EXPECT_EQ(range.Value().ToString(), "[QuibRange: From=2, To=5]");
    const QuibOptionalVector3RangeProperty vectors(eng::Vector3{1, 2, 3}, eng::Vector3{4, 5, 6});
    EXPECT_EQ(vectors.Value().To(), (eng::Vector3{4, 5, 6}));
}

TEST(QuibOptionalPropertyTest, SceneFilesSetTheStoredFields) {
    QuibOptionalFloatRangeProperty property;
    std::string error;
    ASSERT_TRUE(meta::FromJsonText(R"({"m_Used": true, "m_Value": {"m_From": 1, "m_To": 3}})",
                                   property, &error))
        << error;
    EXPECT_TRUE(property.Used());
    EXPECT_EQ(property.Value().From(), 1);
    EXPECT_EQ(property.Value().To(), 3);
    QuibDetectableIntValue detectable;
    ASSERT_TRUE(meta::FromJsonText(R"({"m_Value": 9})", detectable, &error)) << error;
    EXPECT_EQ(detectable.Value(), 9);
}

enum class Kind : int { None = 0, One = 1, Two = 2 };

TEST(QuibAlternativePropertyTest, Equality) {
    using Property = QuibAlternativeProperty<Kind, std::string>;
    const Property one(Kind::One);
    const Property alsoOne(Kind::One);
    const Property two(Kind::Two);
    const Property key(std::string("key"));
    const Property alsoKey(std::string("key"));
    const Property otherKey(std::string("other"));
    Property absentText(std::string("x"));
    absentText.SetSecond(std::nullopt);
    Property alsoAbsent(std::string("y"));
    alsoAbsent.SetSecond(std::nullopt);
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
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(QuibAlternativePropertyTest, TheKindNotInUseReadsEmptyAndIgnoresWrites) {
    QuibAlternativeProperty<Kind, std::string> property;
    EXPECT_TRUE(property.FirstUsed());
    EXPECT_EQ(property.First(), Kind::None);
    property.SetSecond(std::string("ignored"));
    EXPECT_FALSE(property.Second().has_value());
    property.SetFirst(Kind::Two);
    property.SetFirstUsed(false);
    property.SetSecond(std::string("key"));
    EXPECT_EQ(property.First(), Kind::None);
    EXPECT_EQ(property.Second(), std::optional<std::string>("key"));
    EXPECT_EQ(property.ToString(), "[QuibAlternativeProperty: FirstUsed=False, Second=key]");
    property.SetFirstUsed(true);
    EXPECT_EQ(property.First(), Kind::Two) << "switching kinds clears nothing";
}

}  // namespace
}  // namespace kit
