/*
 * Gathers sound names as compile-time strings, so that callers share one spelling instead of
 * repeating literals. GameAudioData takes its button, tap and scene music names from here. A
 * constant's identifier is only for code; the string is what gets passed on, and the two differ in
 * several places below.
 */
#pragma once
// The sound names that the game's scenes hand to the kit's sound player: effects by their own
// name, music under "bgm/", the contest's sounds under "contest/" and the photo voices under
// "voice/".

namespace game {

// Only static members, so no object is needed to use them. They are plain C strings: compare their
// text, not their pointers, and expect a std::string built from one to be a copy, as in
// GameAudioData's music lists.
struct GameAudioID {
    // In GameAudioData the kit's Button_Click_01, Button_Click_02 and Button_Click_18 ids lead to
    // the constants of the same number; the other clicks have no entry in that table.
    static constexpr const char* button_click_01 = "button_click_01";
    static constexpr const char* button_click_02 = "button_click_02";
    static constexpr const char* button_click_03 = "button_click_03";
    static constexpr const char* button_click_04 = "button_click_04";
    static constexpr const char* button_click_05 = "button_click_05";
    static constexpr const char* button_click_06 = "button_click_06";
    static constexpr const char* button_click_07 = "button_click_07";
    // The numbers jump from 07 to 09, so a name made by counting from 1 to 21 would not always
    // match a constant.
    static constexpr const char* button_click_09 = "button_click_09";
    static constexpr const char* button_click_10 = "button_click_10";
    static constexpr const char* button_click_11 = "button_click_11";
    static constexpr const char* button_click_12 = "button_click_12";
    static constexpr const char* button_click_13 = "button_click_13";
    static constexpr const char* button_click_14 = "button_click_14";
    static constexpr const char* button_click_15 = "button_click_15";
    static constexpr const char* button_click_16 = "button_click_16";
    static constexpr const char* button_click_17 = "button_click_17";
    static constexpr const char* button_click_18 = "button_click_18";
    static constexpr const char* button_click_19 = "button_click_19";
    static constexpr const char* button_click_20 = "button_click_20";
    static constexpr const char* button_click_21 = "button_click_21";
    // The contest_ names from here to the crowd intro carry no folder, unlike the "contest/"
    // strings further down. The prefix is part of the sound's own name, so adding a folder would
    // ask for another sound.
    static constexpr const char* contest_07_handclap = "contest_07_handclap";
    static constexpr const char* contest_08_applauded = "contest_08_applauded";
    static constexpr const char* contest_10_ding = "contest_10_ding";
    static constexpr const char* contest_11_click = "contest_11_click";
    static constexpr const char* contest_13_handclap = "contest_13_handclap";
    static constexpr const char* contest_18_intro_crowd_cheering =
        "contest_18_intro_crowd_cheering";
    // The capital H is in the string as well as in the identifier; a case-sensitive lookup depends
    // on it.
    static constexpr const char* Hair_02_water = "Hair_02_water";
    static constexpr const char* hospital_01_syringes = "hospital_01_syringes";
    static constexpr const char* hospital_02_thermometer = "hospital_02_thermometer";
    static constexpr const char* hospital_03_move = "hospital_03_move";
    static constexpr const char* hospital_04_heart = "hospital_04_heart";
    static constexpr const char* hospital_05_spray = "hospital_05_spray";
    static constexpr const char* hospital_06_xray = "hospital_06_xray";
    static constexpr const char* hospital_07_alarm = "hospital_07_alarm";
    // Numbering goes on at 13 after 07, so the digits identify a sound and do not give its
    // position in the group.
    static constexpr const char* hospital_13_bone = "hospital_13_bone";
    static constexpr const char* hospital_14_bone = "hospital_14_bone";
    static constexpr const char* hospital_15_bone = "hospital_15_bone";
    static constexpr const char* hospital_16_icebag = "hospital_16_icebag";
    static constexpr const char* nail_01 = "nail_01";
    static constexpr const char* nail_02 = "nail_02";
    static constexpr const char* spa_01_cleanser = "spa_01_cleanser";
    static constexpr const char* spa_03_acne = "spa_03_acne";
    static constexpr const char* spa_04_cottonswabs = "spa_04_cottonswabs";
    // The _up and _down endings belong to two separate sounds with their own numbers, 05 and 06.
    static constexpr const char* spa_05_nosepaste_up = "spa_05_nosepaste_up";
    static constexpr const char* spa_06_nosepaste_down = "spa_06_nosepaste_down";
    static constexpr const char* spa_08_eyebags = "spa_08_eyebags";
    static constexpr const char* spa_09_concealer = "spa_09_concealer";
    static constexpr const char* spa_10_perfume = "spa_10_perfume";
    static constexpr const char* spa_11_cucumber = "spa_11_cucumber";
    static constexpr const char* burst = "burst";
    static constexpr const char* pop = "pop";
    // The string shares nothing with the identifier: searching the sounds for "makeup_effect" will
    // not lead to this one, "open_coins" will.
    static constexpr const char* makeup_effect = "open_coins";
    static constexpr const char* contest_cards_in = "contest_cards_in";
    static constexpr const char* score_sequence_01 = "score_sequence_01";
    // Another name that differs from its identifier: the age gate's scrolling asks for
    // "machinery".
    static constexpr const char* agegate_scroll = "machinery";
    // The music of the None scene, and through the fallback in GetSceneBgMusicID also that of each
    // scene without an entry. The identifier and the string are spelled differently, so copy
    // neither from the other.
    static constexpr const char* bgm_activites_music = "bgm/quib_pirouel_activities_music";
    // Both the CoverPage and the Map scene use this name, so a new string here changes the music
    // of the two together.
    static constexpr const char* bgm_cover_map_music = "bgm/quib_pirouel_map_music";
    // The three show tracks are not in GameAudioData's scene table, so GetSceneBgMusicID does not
    // return them.
    static constexpr const char* bgm_pirouel_show_music_1 = "bgm/quib_pirouel_show_music_1";
    static constexpr const char* bgm_pirouel_show_music_2 = "bgm/quib_pirouel_show_music_2";
    static constexpr const char* bgm_pirouel_show_music_3 = "bgm/quib_pirouel_show_music_3";
    // The folder is the same as for the other music, but the file part has no "quib_pirouel_" in
    // front.
    static constexpr const char* bgm_end_of_intro = "bgm/end_of_intro";
    // From here to camera_picture_fly_up the text after "contest/" repeats the identifier, which
    // makes a mistyped entry easy to spot.
    static constexpr const char* cheer_loop_for_exciting_movement =
        "contest/cheer_loop_for_exciting_movement";
    static constexpr const char* crowd_ambiance_loop = "contest/crowd_ambiance_loop";
    // A sound of its own with its own name, not the loop above played at a higher volume.
    static constexpr const char* crowd_ambiance_loop_louder = "contest/crowd_ambiance_loop_louder";
    static constexpr const char* mark_show = "contest/mark_show";
    static constexpr const char* successful_tap = "contest/successful_tap";
    static constexpr const char* intro_woosh_player_01 = "contest/intro_woosh_player_01";
    static constexpr const char* intro_woosh_player_02 = "contest/intro_woosh_player_02";
    static constexpr const char* sms_massage_sfx = "contest/sms_massage_sfx";
    static constexpr const char* player_land = "contest/player_land";
    static constexpr const char* player_look_phone = "contest/player_look_phone";
    static constexpr const char* player_pick_up_phone = "contest/player_pick_up_phone";
    static constexpr const char* player_tap_phone = "contest/player_tap_phone";
    static constexpr const char* player_sms_sound = "contest/player_sms_sound";
    static constexpr const char* player_narration_yeah = "contest/player_narration_yeah";
    static constexpr const char* crowd_cheering = "contest/crowd_cheering";
    static constexpr const char* player_stage_steps = "contest/player_stage_steps";
    // Distinct from judge_popup further down; the number is the only difference between the two
    // names.
    static constexpr const char* judge_popup_01 = "contest/judge_popup_01";
    static constexpr const char* category_popup = "contest/category_popup";
    // GameAudioData gives this sound to the kit id Contest_Tap_Type, so a change here also reaches
    // whatever plays that id.
    static constexpr const char* tap_category = "contest/tap_category";
    // Reached through the kit id Contest_Tap_Step in the same way.
    static constexpr const char* choose_steps_tap = "contest/choose_steps_tap";
    static constexpr const char* tap_go = "contest/tap_go";
    static constexpr const char* ready_popup = "contest/ready_popup";
    static constexpr const char* go_popup = "contest/go_popup";
    static constexpr const char* start_show_crowd_ambiance = "contest/start_show_crowd_ambiance";
    static constexpr const char* judge_popup = "contest/judge_popup";
    static constexpr const char* judge_press_no = "contest/judge_press_no";
    static constexpr const char* contenders_popup = "contest/contenders_popup";
    static constexpr const char* reward_stamp = "contest/reward_stamp";
    static constexpr const char* move_failed = "contest/move_failed";
    static constexpr const char* judge_reaction_01 = "contest/judge_reaction_01";
    // Reaction 02 comes in a female and a male form, while reaction 01 has a single one, so a name
    // cannot be put together from number and gender alone.
    static constexpr const char* judge_reaction_female_02 = "contest/judge_reaction_female_02";
    static constexpr const char* judge_reaction_male_02 = "contest/judge_reaction_male_02";
    static constexpr const char* woosh_01 = "contest/woosh_01";
    static constexpr const char* woosh_02 = "contest/woosh_02";
    static constexpr const char* woosh_03 = "contest/woosh_03";
    static constexpr const char* woosh_04 = "contest/woosh_04";
    static constexpr const char* npc_dustylist_pose = "contest/npc_dustylist_pose";
    static constexpr const char* npc_floormanager_01 = "contest/npc_floormanager_01";
    static constexpr const char* npc_floormanager_02 = "contest/npc_floormanager_02";
    static constexpr const char* npc_floormanager_03 = "contest/npc_floormanager_03";
    static constexpr const char* tap_mu_01 = "contest/tap_mu_01";
    static constexpr const char* tap_mu_02 = "contest/tap_mu_02";
    static constexpr const char* tap_mu_03 = "contest/tap_mu_03";
    static constexpr const char* camera_flash = "contest/camera_flash";
    static constexpr const char* camera_picture_fly_up = "contest/camera_picture_fly_up";
    // The voices are the only names under "voice/", numbered 01 to 03 without a gap.
    static constexpr const char* photo_npc_01 = "voice/photo_npc_01";
    static constexpr const char* photo_npc_02 = "voice/photo_npc_02";
    static constexpr const char* photo_npc_03 = "voice/photo_npc_03";
    // Has no folder, unlike move_failed, which lies under "contest/".
    static constexpr const char* gesture_miss = "gesture_miss";
};

}  // namespace game
