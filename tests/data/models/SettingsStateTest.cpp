// The player's settings over the shipped "settingsState" row.
#include <gtest/gtest.h>

#include "data/models/GenericPropertyListExtensions.h"
#include "data/models/ModelFixture.h"
#include "data/models/SettingsStateModel.h"

namespace {

using SettingsStateTest = modeltest::ModelFixture;

// Checks how SettingsStateModel maps its record to the "settingsState" row and back. Loading fills
// fields that the JSON lacks with defaults, so the shipped "{}" gives a full record without being
// rewritten. Each change made here saves the whole record at once and sets the row's sync status
// to 1.
TEST_F(SettingsStateTest, AFreshRecordHasEverythingOnAndNoLanguage) {
    EXPECT_EQ(StateRow("settingsState"), "{}|0");
    auto& settings = Model<data::SettingsStateModel>();
    EXPECT_TRUE(settings.SoundOn());
    EXPECT_TRUE(settings.MusicOn());
    EXPECT_TRUE(settings.VibrationOn());
    EXPECT_EQ(settings.Language(), "");
    EXPECT_TRUE(settings.GetState().properties.empty());
    EXPECT_TRUE(
        console.Contains("LOAD STATE (SettingsStateModel) SettingsStateData: Sound:True, "
                         "Music:True, Vibration:True, Language:, "
                         "Properties:[]"));
}

TEST_F(SettingsStateTest, EveryToggleIsSavedAtOnceAsOutdated) {
    auto& settings = Model<data::SettingsStateModel>();
    EXPECT_TRUE(settings.ToogleVibration());
    EXPECT_EQ(StateRow("settingsState"),
              R"({"sound":true,"music":true,"vibration":false,"language":"","properties":[]}|1)");
    // Sets the status back to 0, so that the 1 seen next must come from the second toggle's own
    // save.
    Sql("UPDATE state SET state_sync = 0");
    EXPECT_TRUE(settings.ToogleVibration());
    EXPECT_TRUE(settings.VibrationOn());
    EXPECT_EQ(StateRow("settingsState"),
              R"({"sound":true,"music":true,"vibration":true,"language":"","properties":[]}|1)");

    EXPECT_TRUE(settings.ToggleSound());
    EXPECT_TRUE(settings.ToggleMusic());
    EXPECT_TRUE(settings.SetLanguage("fr"));
    EXPECT_EQ(
        StateRow("settingsState"),
        R"({"sound":false,"music":false,"vibration":true,"language":"fr","properties":[]}|1)");
}

TEST_F(SettingsStateTest, StoredPropertiesReadBack) {
    // Only "music" and one property are stored, so sound and vibration must come from the
    // defaults. Type 0 reads as Bool, as the log text below shows.
    Sql(R"(UPDATE state SET state_data = '{"music":false,"properties":[{"id":"hints","type":0,"value":"true"}]}')"
        " WHERE state_id = 'settingsState'");
    // This takes a copy. GetBoolProperty may add a missing entry to the list it gets, and here
    // that could not reach the model's own record.
    auto settings = Model<data::SettingsStateModel>().GetState();
    EXPECT_FALSE(settings.music);
    EXPECT_TRUE(settings.sound);
    EXPECT_TRUE(data::GenericPropertyListExtensions::GetBoolProperty(settings.properties, "hints"));
    EXPECT_EQ(settings.ToLogString(),
              "SettingsStateData: Sound:True, Music:False, Vibration:True, Language:, "
              "Properties:[[GenericPropertyData: Id=hints, Type=Bool, Value=true]]");
}

}  // namespace
