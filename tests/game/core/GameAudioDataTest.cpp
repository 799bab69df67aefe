/*
 * These tests pin the names under which sounds and music are asked for, so a changed table entry
 * shows up as a failed row. GameAudioData maps kit sound ids and scene ids to names, while the
 * GameAudioID constants are such names already. The lookups need no database or saved record, so
 * the tests use no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameAudioData.h"
#include "game/core/GameAudioID.h"

namespace game::test {
namespace {

// The id None has an empty name rather than a fallback sound.
TEST(GameAudioDataTest, EveryKitSoundIdNamesItsSound) {
    using A = kit::QuibAudioID;
    struct Case {
        A id;
        const char* name;
    };
    const Case cases[] = {
        {A::Button_Click_01, "button_click_01"},
        {A::Button_Click_02, "button_click_02"},
        {A::Button_Click_18, "button_click_18"},
        {A::Contest_Tap_Type, "contest/tap_category"},
        {A::Contest_Tap_Step, "contest/choose_steps_tap"},
        {A::None, ""},
    };
    GameAudioData audio;
    for (const Case& c : cases)
        EXPECT_EQ(audio.GetAudioName(c.id), c.name) << static_cast<int>(c.id);
}

// The activities music is the fallback: Contest, Clinic and even None get it, so a new scene
// without an entry of its own would be expected to as well.
TEST(GameAudioDataTest, OnlyTheTitleAndTheMapHaveMusicOfTheirOwn) {
    using S = kit::QuibSceneID;
    struct Case {
        S scene;
        const char* music;
    };
    const Case cases[] = {
        {S::CoverPage, "bgm/quib_pirouel_map_music"},
        {S::Map, "bgm/quib_pirouel_map_music"},
        {S::None, "bgm/quib_pirouel_activities_music"},
        {S::Contest, "bgm/quib_pirouel_activities_music"},
        {S::Clinic, "bgm/quib_pirouel_activities_music"},
    };
    const GameAudioData audio;
    for (const Case& c : cases)
        EXPECT_EQ(audio.GetSceneBgMusicID(c.scene), c.music) << static_cast<int>(c.scene);
}

// A constant's identifier need not match its value: makeup_effect stands for open_coins, and only
// some values carry a folder. Take the folder from the value, not from the identifier.
TEST(GameAudioDataTest, SoundNamesCarryTheirFolders) {
    struct Case {
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {GameAudioID::button_click_21, "button_click_21"},
        {GameAudioID::Hair_02_water, "Hair_02_water"},
        {GameAudioID::makeup_effect, "open_coins"},
        {GameAudioID::agegate_scroll, "machinery"},
        {GameAudioID::bgm_pirouel_show_music_3, "bgm/quib_pirouel_show_music_3"},
        {GameAudioID::bgm_end_of_intro, "bgm/end_of_intro"},
        {GameAudioID::contest_18_intro_crowd_cheering, "contest_18_intro_crowd_cheering"},
        {GameAudioID::camera_picture_fly_up, "contest/camera_picture_fly_up"},
        {GameAudioID::photo_npc_02, "voice/photo_npc_02"},
        {GameAudioID::gesture_miss, "gesture_miss"},
    };
    // Both sides are C strings, which EXPECT_EQ would compare by address. Turning one into a
    // std::string makes it compare the text.
    for (const Case& c : cases) EXPECT_EQ(std::string(c.value), c.expected);
}

}  // namespace
}  // namespace game::test
