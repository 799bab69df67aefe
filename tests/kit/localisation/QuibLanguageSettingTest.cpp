// The game's language: the device's on the first run, the saved choice after, the switch command.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/localisation/LocalizationFixture.h"
#include "kit/localisation/QuibLanguageCommand.h"

namespace kit::test {
namespace {

// Exercises the choice of language from the device text or a saved name, then the string table and
// the switch command that follow from it. Loading settles the language once and selects the
// matching table column, so the tests check both the enum value and the text served for "txt_hi".
// Setting, table and preferences are all static state. The fixture therefore clears them around
// each test, and a test sets the platform, device text or saved name before the first load.
class Language : public LocalizationFixture {
protected:
    Language() {
        strings.resources["GameLocalization"] =
            "KEY,language_en,language_zh_hant,language_fr,language_pt\n"
            "txt_hi,Hi,你好,Salut,Olá\n";
    }
};

TEST_F(Language, AnAndroidDeviceTextPicksTheLanguageByPrefix) {
    struct Case {
        const char* text;
        QuibLanguage language;
    };
    // Region decides for Chinese: HK and TW give the traditional script, CN the simplified, and SG
    // matches neither and ends at English, so matching on "zh" alone would fail here.
    const Case cases[] = {{"zh_HK", QuibLanguage::ChineseTraditional},
                          {"zh_TW", QuibLanguage::ChineseTraditional},
                          {"zh_CN", QuibLanguage::ChineseSimplified},
                          {"zh_SG", QuibLanguage::English},
                          {"pt_BR", QuibLanguage::Portuguese},
                          {"it_IT", QuibLanguage::Italien},
                          {"en-US", QuibLanguage::English}};
    for (const Case& c : cases)
        EXPECT_EQ(QuibLanguageSetting::FromAndroidText(c.text), c.language) << c.text;
    EXPECT_EQ(QuibLanguageSetting::FromSystemLanguage("Russian"), QuibLanguage::Russia);
    // System names take another route than Android texts: this name gives English, while "zh_HK"
    // above gives traditional Chinese.
    EXPECT_EQ(QuibLanguageSetting::FromSystemLanguage("ChineseTraditional"), QuibLanguage::English);
}

TEST_F(Language, TheFirstRunTakesTheDeviceLanguageAndSavesNothing) {
    eng::App::SetPlatform("Android");
    QuibLanguageSetting::androidLanguageText = [] { return std::string("zh_HK"); };
    QuibLanguageSetting::LoadLanguage();
    EXPECT_EQ(QuibLanguageSetting::Language(), QuibLanguage::ChineseTraditional);
    EXPECT_EQ(QuibLocalization::language(), "language_zh_hant");
    EXPECT_EQ(QuibLocalization::Get("txt_hi"), "你好");
    // With no key written, a later fresh start asks the device again.
    EXPECT_FALSE(eng::Prefs::HasKey(std::string(QuibLanguageSetting::SAVEKEY)));

    // Loaded once: a second call changes nothing, even with another device language.
    QuibLanguageSetting::androidLanguageText = [] { return std::string("fr_FR"); };
    QuibLanguageSetting::LoadLanguage();
    EXPECT_EQ(QuibLanguageSetting::Language(), QuibLanguage::ChineseTraditional);
}

TEST_F(Language, ASavedChoiceWinsAndASavedTextNamingNoLanguageCountsAsNone) {
    const std::string key(QuibLanguageSetting::SAVEKEY);
    eng::App::SetPlatform("Android");
    QuibLanguageSetting::androidLanguageText = [] { return std::string("pt_BR"); };
    // The saved form is the enum's name, "French", not the column name "language_fr".
    eng::Prefs::SetString(key, "French");
    QuibLanguageSetting::LoadLanguage();
    EXPECT_EQ(QuibLanguageSetting::Language(), QuibLanguage::French);
    EXPECT_EQ(QuibLocalization::Get("txt_hi"), "Salut");

    // Loading happens once, so without the reset "Klingon" would never be read and French would
    // stay.
    QuibLanguageSetting::Reset();
    eng::Prefs::SetString(key, "Klingon");
    QuibLanguageSetting::LoadLanguage();
    EXPECT_EQ(QuibLanguageSetting::Language(), QuibLanguage::Portuguese);
    EXPECT_TRUE(console.Contains("saved language [Klingon] is no language"));
}

TEST_F(Language, TheCommandSwitchesAndTellsTheViewsOnlyForAnotherLanguage) {
    QuibLanguageSetting::LoadLanguage();
    QuibLanguageCommand command;
    command.updateSignal = std::make_shared<QuibLanguageUpdateSingal>();
    int updates = 0;
    command.updateSignal->AddListener([&] { ++updates; });

    // English is already the loaded language, so the command neither signals nor saves.
    command.languageType = QuibLanguage::English;
    command.Execute();
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(eng::Prefs::HasKey(std::string(QuibLanguageSetting::SAVEKEY)));

    // A real change does three things: one signal, the name saved, and the table switched to the
    // French column.
    command.languageType = QuibLanguage::French;
    command.Execute();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(eng::Prefs::GetString(std::string(QuibLanguageSetting::SAVEKEY)), "French");
    EXPECT_EQ(QuibLocalization::Get("txt_hi"), "Salut");
}

// Run before the boot loaded the setting, the command still compares with the saved choice:
// English asked over a saved French is a change.
TEST_F(Language, TheCommandBeforeTheBootComparesWithTheSavedLanguage) {
    eng::Prefs::SetString(std::string(QuibLanguageSetting::SAVEKEY), "French");
    QuibLanguageCommand command;
    command.updateSignal = std::make_shared<QuibLanguageUpdateSingal>();
    int updates = 0;
    command.updateSignal->AddListener([&] { ++updates; });

    // No LoadLanguage ran here. A comparison with an unset language that defaulted to English
    // would see no change and leave the count at 0.
    command.languageType = QuibLanguage::English;
    command.Execute();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(eng::Prefs::GetString(std::string(QuibLanguageSetting::SAVEKEY)), "English");
    EXPECT_EQ(QuibLocalization::Get("txt_hi"), "Hi");
}

}  // namespace
}  // namespace kit::test
