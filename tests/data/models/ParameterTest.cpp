// General parameters by name and type, and named properties in lists.
#include <gtest/gtest.h>

#include <functional>

#include "data/models/GeneralParameterConfigModel.h"
#include "data/models/GenericPropertyListExtensions.h"
#include "data/models/InvariantParse.h"
#include "data/models/ModelFixture.h"
#include "foundation/test/LogCapture.h"

namespace {

namespace props = data::GenericPropertyListExtensions;

// Checks three layers that turn stored text into typed values: the InvariantParse functions,
// GeneralParameterConfigModel and the property list helpers. A parameter's name picks a row, the
// row's stored type has to match the getter, and then its text has to parse. A failure at one of
// these steps gives the caller's default and one warning. Rows have to be in the table before the
// model is first requested, because it loads them then. Property lists differ in that a getter
// adds a missing entry to the list it is given.
TEST(InvariantParse, ReadsNumbersAndWordsTheSameWayEverywhere) {
    EXPECT_EQ(data::InvariantParse::Int(" 3600 "), 3600);
    EXPECT_EQ(data::InvariantParse::Int("+7"), 7);
    // The lowest 32-bit value still reads, while 2147483648 in the list below is one past the
    // highest, 2147483647, and is refused rather than wrapped.
    EXPECT_EQ(data::InvariantParse::Int("-2147483648"), INT32_MIN);
    EXPECT_EQ(data::InvariantParse::Float("\t-1.5e2 "), -150.0f);
    EXPECT_EQ(data::InvariantParse::Float("+.25"), 0.25f);
    EXPECT_EQ(data::InvariantParse::Bool(" TRUE "), true);
    EXPECT_EQ(data::InvariantParse::Bool("False"), false);
    // The result is empty unless the whole text is one decimal integer: "12abc" does not give 12,
    // and "1.0" is refused although its value is whole.
    for (const char* text : {"", " ", "12abc", "2147483648", "1.0", "+-1", "++1", "0x10"}) {
        EXPECT_FALSE(data::InvariantParse::Int(text)) << text;
    }
    // 1e50 is well formed but larger than a float can hold (about 3.4e38), so it is refused like
    // malformed text. A comma is refused both as decimal mark and as thousands separator.
    for (const char* text : {"", "1,5", "1,000.5", "1e50", "nan", "inf", "1.5f", "-"}) {
        EXPECT_FALSE(data::InvariantParse::Float(text)) << text;
    }
    for (const char* text : {"", "yes", "1", "true!"}) {
        EXPECT_FALSE(data::InvariantParse::Bool(text)) << text;
    }
}

class ParameterTest : public modeltest::ModelFixture {
protected:
    // The row id is name#type, so one name can have two rows, as "Twice#int" and "Twice#float",
    // while the id inside the JSON is the bare name. The arguments go into the JSON unescaped, so
    // they must not hold quotes or backslashes.
    void AddParameter(const std::string& id, const std::string& type,
                      const std::string& value) const {
        AddConfig("general_parameter_config", id + "#" + type,
                  R"({"id":")" + id + R"(","type":")" + type + R"(","value":")" + value + R"("})");
    }
    void ClearTable() const { Sql("DELETE FROM general_parameter_config"); }
    // Declared before the capture, so it is constructed first and destroyed last, and the capture
    // lives wholly inside it.
    foundation::test::LoggerSandbox sandbox;
    foundation::test::LogCapture log;
};

TEST_F(ParameterTest, TypedGettersReadTheirOwnTypeAndWarnOtherwise) {
    ClearTable();
    AddParameter("RequestExpirationTime", "int", "3600");
    AddParameter("Ratio", "float", " 0.75 ");
    AddParameter("Enabled", "bool", "TRUE");
    AddParameter("Greeting", "string", " hi ");
    AddParameter("Broken", "int", "12abc");
    AddParameter("Comma", "float", "1,5");
    AddParameter("Twice", "int", "1");
    AddParameter("Twice", "float", "2");
    auto& parameters = Model<data::GeneralParameterConfigModel>();
    // Drops whatever was logged while the model loaded, so the check for no lines below covers the
    // getters alone.
    log.Clear();

    EXPECT_EQ(parameters.GetInt("RequestExpirationTime", 5), 3600);
    EXPECT_EQ(parameters.GetFloat("Ratio", 0), 0.75f);
    EXPECT_TRUE(parameters.GetBool("Enabled", false));
    // Strings come back with their spaces, whereas the float " 0.75 " above is read with its
    // spaces ignored.
    EXPECT_EQ(parameters.GetString("Greeting", ""), " hi ");
    EXPECT_EQ(parameters.GetInt("Twice", 0), 1);  // the first row of a name wins
    EXPECT_TRUE(log.Lines().empty());

    struct Case {
        std::function<bool()> givesDefault;
        std::string warning;
    };
    // The defaults differ from what is stored, so a match shows that the default was used.
    // GetFloat("Twice", 9) gives 9 and not 2: the int row comes first and decides the type, and
    // the later float row is not looked for.
    const Case cases[] = {
        {[&] { return parameters.GetString("RequestExpirationTime", "d") == "d"; },
         "GetString: called for id=\"RequestExpirationTime\" that stored as type=int. Returning "
         "default value."},
        {[&] { return parameters.GetFloat("Twice", 9) == 9; },
         "GetFloat: called for id=\"Twice\" that stored as type=int. Returning default value."},
        {[&] { return parameters.GetBool("Missing", true); },
         "GetBool: id=\"Missing\" not found. Returning default value."},
        {[&] { return parameters.GetInt("Broken", -1) == -1; },
         "GetInt: id=\"Broken\" holds \"12abc\", which does not read as int. Returning default "
         "value."},
        {[&] { return parameters.GetFloat("Comma", 3) == 3; },
         "GetFloat: id=\"Comma\" holds \"1,5\", which does not read as float. Returning default "
         "value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        log.Clear();
        // The getter runs only here, inside the stored function, so its warning lands after the
        // Clear above.
        EXPECT_TRUE(c.givesDefault());
        // Stops the test when the count is wrong, since the next lines index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].severity, foundation::CoreLogger::Severity::Warning);
        EXPECT_EQ(log.Lines()[0].module, "GeneralParameterConfigModel");
        EXPECT_EQ(log.Lines()[0].message, c.warning);
    }
}

TEST_F(ParameterTest, AnEmptyTableGivesEveryDefault) {
    ClearTable();
    auto& parameters = Model<data::GeneralParameterConfigModel>();
    EXPECT_EQ(parameters.GetString("a", "x"), "x");
    EXPECT_EQ(parameters.GetInt("b", 4), 4);
    EXPECT_EQ(parameters.GetFloat("c", 0.5f), 0.5f);
    EXPECT_FALSE(parameters.GetBool("d", false));
    // One warning from each of the four getters called above.
    EXPECT_EQ(log.Count("not found. Returning default value."), 4);
}

TEST_F(ParameterTest, TheShippedParametersReadAsTheirTypes) {
    // The table is left as shipped here, so changing one of these parameters in the content breaks
    // this test.
    auto& parameters = Model<data::GeneralParameterConfigModel>();
    EXPECT_EQ(parameters.GetFloat("SessionStartTimeOut", 0), 10.0f);
    EXPECT_EQ(parameters.GetFloat("RelationsScoreRequestInterval", 0), 1.0f);
    EXPECT_EQ(parameters.GetString("TeamsResetTime", ""), "00:00:00");
    // This value is digits but is stored as a string: with type int, GetString would give its
    // default and log a warning, as the first test shows.
    EXPECT_EQ(parameters.GetString("EnergySystemRechargeTime", ""), "300");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(GenericPropertyList, MissingPropertiesAreAddedWithTheirDefaults) {
    props::PropertyList list;
    // The read itself adds the entry, which is why the list has one element afterwards.
    EXPECT_FALSE(props::GetBoolProperty(list, "seen"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ToString(), "[GenericPropertyData: Id=seen, Type=Bool, Value=False]");
    props::SetProperty(list, "seen", true);
    EXPECT_TRUE(props::GetBoolProperty(list, "seen"));
    EXPECT_EQ(list.size(), 1u);

    EXPECT_EQ(props::GetStringProperty(list, "name"), "");
    EXPECT_EQ(props::GetIntProperty(list, "count"), 0.0f);
    EXPECT_EQ(list.back().ToString(), "[GenericPropertyData: Id=count, Type=Int, Value=0]");
    // The entry is found by id alone: "seen" is 0, "name" is 1 and "count" is 2, and asking for a
    // String does not add a second "count".
    EXPECT_EQ(props::GetIndexOrCreate(list, "count", data::PropertyType::String, "x"), 2);
    EXPECT_EQ(list.size(), 3u);
}

TEST(GenericPropertyList, OnlyTheExactTextTrueIsTrueAndTypesStay) {
    props::PropertyList list{{"flag", data::PropertyType::Bool, "True"},
                             {"flag", data::PropertyType::Bool, "true"}};
    EXPECT_FALSE(props::GetBoolProperty(list, "flag"));  // the first of an id counts

    props::SetProperty(list, "scale", data::PropertyType::Float, std::string("2.5"));
    // The second call replaces the text but not the type given when the entry was made, so "1e1"
    // is held as a Float and reads as 10.
    props::SetProperty(list, "scale", data::PropertyType::String, std::string("1e1"));
    EXPECT_EQ(list.back().type, data::PropertyType::Float);
    EXPECT_EQ(props::GetFloatProperty(list, "scale"), 10.0f);
}

TEST(GenericPropertyList, AValueThatIsNotANumberGivesZeroAndAWarning) {
    foundation::test::LoggerSandbox sandbox;
    foundation::test::LogCapture log;
    props::PropertyList list{{"size", data::PropertyType::Float, "big"},
                             {"n", data::PropertyType::Int, "3,5"}};
    EXPECT_EQ(props::GetFloatProperty(list, "size"), 0.0f);
    EXPECT_EQ(props::GetIntProperty(list, "n"), 0.0f);
    // One warning from each of the two reads above.
    EXPECT_EQ(log.Count("which is not a number. Returning 0."), 2);
    EXPECT_EQ(list[0].value, "big");  // the stored text stays
}

}  // namespace
