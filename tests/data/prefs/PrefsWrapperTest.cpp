// Typed preferences with defaults; the store's own errors are logged and go no further.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Prefs.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"

namespace {

using data::QxPlayerPrefs;

// Checks the typed QxPlayerPrefs calls over the engine's Prefs store, which is opened on a file in
// a temporary folder. The type of the default picks the type read, and bools are kept as integers.
// When the store fails, reads give the default, writes and saves do nothing, and every such call
// logs one line. The store is static, so the destructor has to reset it for the next test.
class PrefsWrapperTest : public ::testing::Test {
protected:
    PrefsWrapperTest() : folder("glimmer-prefs") { eng::Prefs::Open(folder / "prefs.json"); }
    ~PrefsWrapperTest() override {
        // Failure injection is switched off first, so that DeleteAll works on a store that accepts
        // changes.
        eng::Prefs::SetFailureInjection(false);
        eng::Prefs::DeleteAll();
    }
    eng::test::TempFolder folder;
    eng::test::ConsoleCapture console;
};

TEST_F(PrefsWrapperTest, ValuesReadBackWithDefaultsForMissingKeys) {
    QxPlayerPrefs::SetValue("playerId", "p-1");
    QxPlayerPrefs::SetValue("TeamScore", 12);
    QxPlayerPrefs::SetValue("offset", 0.5f);
    QxPlayerPrefs::SetValue("seen", true);
    EXPECT_EQ(QxPlayerPrefs::GetValue("playerId", ""), "p-1");
    EXPECT_EQ(QxPlayerPrefs::GetValue("TeamScore", 0), 12);
    EXPECT_EQ(QxPlayerPrefs::GetValue("offset", 0.0f), 0.5f);
    EXPECT_TRUE(QxPlayerPrefs::GetValue("seen", false));
    // Reading through the store itself shows that true is kept as the integer 1.
    EXPECT_EQ(eng::Prefs::GetInt("seen"), 1);

    EXPECT_EQ(QxPlayerPrefs::GetValue("none", "d"), "d");
    EXPECT_EQ(QxPlayerPrefs::GetValue("none", 7), 7);
    EXPECT_TRUE(QxPlayerPrefs::GetValue("none", true));
    EXPECT_FALSE(QxPlayerPrefs::GetValue("none", false));

    QxPlayerPrefs::SetValue("seen", 2);  // only the integer 1 is true
    // The default is true, so false must come from the stored 2 and not from a fallback.
    EXPECT_FALSE(QxPlayerPrefs::GetValue("seen", true));
    QxPlayerPrefs::SetValue("seen", false);
    // False is written as 0 rather than removed, or the default 5 would come back.
    EXPECT_EQ(eng::Prefs::GetInt("seen", 5), 0);

    EXPECT_TRUE(QxPlayerPrefs::HasKey("playerId"));
    QxPlayerPrefs::DeleteKey("playerId");
    EXPECT_FALSE(QxPlayerPrefs::HasKey("playerId"));
    QxPlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(PrefsWrapperTest, StoreErrorsAreLoggedAndGiveTheDefault) {
    QxPlayerPrefs::SetValue("TeamScore", 12);
    eng::Prefs::SetFailureInjection(true);

    // The store holds 12, but the failed read gives the caller's default.
    EXPECT_EQ(QxPlayerPrefs::GetValue("TeamScore", 3), 3);
    EXPECT_EQ(QxPlayerPrefs::GetValue("playerId", "d"), "d");
    EXPECT_EQ(QxPlayerPrefs::GetValue("offset", 1.5f), 1.5f);
    EXPECT_TRUE(QxPlayerPrefs::GetValue("seen", true));
    QxPlayerPrefs::SetValue("TeamScore", 40);
    QxPlayerPrefs::SetValue("flag", true);
    QxPlayerPrefs::Save();

    const auto lines = console.Texts(eng::LogKind::Log);
    // Four reads, two writes and one save make seven lines, counted by kind below.
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_EQ(console.Count("Could not access the preferences store: read"), 4);
    EXPECT_EQ(console.Count("Could not access the preferences store: write"), 2);
    EXPECT_EQ(console.Count("Could not access the preferences store: save"), 1);
    // The file is still absent although 12 was set before the failures began: setting a value does
    // not write the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));

    eng::Prefs::SetFailureInjection(false);
    EXPECT_EQ(QxPlayerPrefs::GetValue("TeamScore", 0), 12);  // the failed write changed nothing
    // The key was first set while the store was failing, so it must not exist.
    EXPECT_FALSE(QxPlayerPrefs::HasKey("flag"));
}

}  // namespace
