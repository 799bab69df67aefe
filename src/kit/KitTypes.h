#pragma once
// The enumerations that the kit and the game share. The game owns their meaning; the kit sits below
// the game, so they are declared here with the game's values and names. Saved records and
// configuration documents hold the integer values. (The languages, with their name table, are in
// localisation/QuibLanguage.h.)
#include <cstdint>
#include <string>

#include "kit/localisation/QuibLanguage.h"

namespace kit {

enum class QuibSceneID : int32_t {
    None = 0,
    CoverPage = 1,
    Map = 2,
    Draw = 3,
    Dressup = 4,
    Makeup = 5,
    Contest = 6,
    Hair = 7,
    ContestReplay = 8,
    CoverShoot = 9,
    Clinic = 10,
};

enum class QuibUIButtonID : int32_t {
    None = 0,
    Common_Back = 1,
    Common_Ok = 2,
    Common_Complete = 3,
    Common_Next = 4,
    Popup_Close = 100,
    Popop_Name_Save = 101,
    Map_Styling_Back = 200,
    Map_Styling_Complete = 201,
    Map_Contest_Ok = 202,
    Map_Avatar = 206,
    Dressup_PanelCategory = 210,
    Dressup_PanelItem = 211,
    Dressup_IntroPopup_Close = 212,
    CoverPage_Start = 220,
    CoverPage_Intro = 222,
};

enum class QuibAudioID : int32_t {
    None = 0,
    Button_Click_01 = 1001,
    Button_Click_02 = 1002,
    Button_Click_18 = 1018,
    Contest_Tap_Type = 2001,
    Contest_Tap_Step = 2002,
};

// The member's name; a value without a member gives its number.
std::string QuibSceneIDName(QuibSceneID id);
std::string QuibUIButtonIDName(QuibUIButtonID id);
std::string QuibAudioIDName(QuibAudioID id);

}  // namespace kit
