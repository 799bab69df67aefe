// Texts by key in the settings' language.
#include <gtest/gtest.h>

#include "data/models/ModelFixture.h"
#include "data/models/SettingsStateModel.h"
#include "data/models/TextConfigModel.h"

namespace {

// Checks that a text is looked up by key together with the language currently held by the settings
// model, so a language change takes effect on the next GetText. Without a match the key itself is
// returned.
class TextConfigTest : public modeltest::ModelFixture {
protected:
    void AddText(const std::string& id, const std::string& key, const std::string& value,
                 const std::string& lang) {
        AddConfig("text_config", id,
                  R"({"id":")" + id + R"(","key":")" + key + R"(","value":")" + value +
                      R"(","lang":")" + lang + R"("})");
    }
};

TEST_F(TextConfigTest, TextsFollowTheSettingsLanguage) {
    AddText("t1", "title", "Hello", "en");
    // Two French rows share the key "title". "Bonjour" is expected below, so the first one added
    // wins over "Salut".
    AddText("t2", "title", "Bonjour", "fr");
    AddText("t3", "title", "Salut", "fr");
    auto& texts = Model<data::TextConfigModel>();
    auto& settings = Model<data::SettingsStateModel>();
    EXPECT_TRUE(console.Contains("TextConfigData: Id:t2, Key: title, Value: Bonjour, Lang:fr"));

    EXPECT_EQ(texts.GetText("title"), "title");  // no language chosen yet
    settings.SetLanguage("fr");
    EXPECT_EQ(texts.GetText("title"), "Bonjour");
    settings.SetLanguage("en");
    EXPECT_EQ(texts.GetText("title"), "Hello");
    // Keys are compared with their case, and so are languages: "EN" below finds no "en" text.
    EXPECT_EQ(texts.GetText("Title"), "Title");
    settings.SetLanguage("EN");
    EXPECT_EQ(texts.GetText("title"), "title");
}

}  // namespace
