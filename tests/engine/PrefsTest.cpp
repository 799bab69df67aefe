/*
 * Checks the preference store through its file, prefs.json, in a temporary data folder. A test
 * either lets one engine write the file by quitting and a second one read it, or writes the text
 * by hand before an engine starts. The console capture tells a quiet load from one that warned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Prefs.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"

namespace {

TEST(Prefs, RoundTripAcrossTwoEnginesOnOneDataFolder) {
    const eng::test::TempFolder folder;
    {
        // The inner block matters: the first engine must quit, and so save, before the second one
        // starts on the same folder.
        eng::test::TestEngine first({}, folder.Path());
        eng::Prefs::SetInt("TimesLaunched", 3);
        eng::Prefs::SetFloat("volume", 0.25f);
        eng::Prefs::SetString("playerId", "p-\"1\"");
        eng::Prefs::SetInt("gone", 1);
        eng::Prefs::DeleteKey("gone");
    }  // quitting saves
    eng::test::TestEngine second({}, folder.Path());
    EXPECT_EQ(eng::Prefs::GetInt("TimesLaunched"), 3);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(eng::Prefs::GetString("playerId"), "p-\"1\"");
    EXPECT_FALSE(eng::Prefs::HasKey("gone"));
    // a key read as another type gives the default
    EXPECT_EQ(eng::Prefs::GetString("TimesLaunched", "none"), "none");
    // The stored 0.25 is not converted to 0; the caller's default comes back.
    EXPECT_EQ(eng::Prefs::GetInt("volume", -1), -1);
}

TEST(Prefs, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    const eng::test::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the engine starts.
    std::ofstream(folder / "prefs.json") << "{\"TimesLaunched\": {\"int\": 3";
    eng::test::ConsoleCapture console;
    {
        eng::test::TestEngine engine({}, folder.Path());
        EXPECT_FALSE(eng::Prefs::HasKey("TimesLaunched"));
        EXPECT_EQ(console.Count(eng::LogKind::Warning), 1);
        EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.corrupt"));
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
}

TEST(Prefs, FailureInjectionRaisesTheStoresOwnError) {
    eng::test::TestEngine engine;
    eng::Prefs::SetFailureInjection(true);
    EXPECT_THROW(eng::Prefs::SetInt("k", 1), eng::PrefsException);
    EXPECT_THROW(eng::Prefs::GetInt("k"), eng::PrefsException);
    EXPECT_THROW(eng::Prefs::Save(), eng::PrefsException);
    eng::Prefs::SetFailureInjection(false);
    // The default 7 shows that the SetInt that threw stored nothing.
    EXPECT_EQ(eng::Prefs::GetInt("k", 7), 7);
}

TEST(Prefs, FloatsThatAreNoNumbersSurviveASaveWithTheOtherKeys) {
    const eng::test::TempFolder folder;
    const float inf = std::numeric_limits<float>::infinity();
    {
        eng::test::TestEngine first({}, folder.Path());
        // JSON has no literal for NaN or the infinities. A bare one in the file would make it
        // unreadable and cost TimesLaunched as well.
        eng::Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        eng::Prefs::SetFloat("up", inf);
        eng::Prefs::SetFloat("down", -inf);
        eng::Prefs::SetInt("TimesLaunched", 3);
    }
    eng::test::ConsoleCapture console;
    eng::test::TestEngine second({}, folder.Path());
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 0);
    EXPECT_EQ(eng::Prefs::GetInt("TimesLaunched"), 3);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(eng::Prefs::GetFloat("nan")));
    EXPECT_EQ(eng::Prefs::GetFloat("up"), inf);
    EXPECT_EQ(eng::Prefs::GetFloat("down"), -inf);
}

TEST(Prefs, NumbersBeyondTheirTypeReadAsTheDefaultAndTheOtherKeysStay) {
    const eng::test::TempFolder folder;
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; -2147483649 is one below the smallest
    // int, which "edge" holds exactly; 1e39 exceeds the largest float, about 3.4e38.
    std::ofstream(folder / "prefs.json")
        << R"({"big": {"int": 4294967297}, "low": {"int": -2147483649}, "huge": {"float": 1e39},)"
        << R"( "edge": {"int": -2147483648}, "TimesLaunched": {"int": 3}})";
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine({}, folder.Path());
    EXPECT_EQ(eng::Prefs::GetInt("big", -1), -1);
    EXPECT_EQ(eng::Prefs::GetInt("low", -1), -1);
    EXPECT_EQ(eng::Prefs::GetFloat("huge", 0.5f), 0.5f);
    EXPECT_EQ(eng::Prefs::GetInt("edge"), -2147483647 - 1);
    EXPECT_EQ(eng::Prefs::GetInt("TimesLaunched"), 3);
    // One warning for each of big, low and huge; "edge" adds none.
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 3);
    EXPECT_TRUE(
        console.Contains("Preference big in prefs.json holds a number out of its type's range"));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.corrupt"));
}

}  // namespace
