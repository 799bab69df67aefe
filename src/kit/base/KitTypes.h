#pragma once
// The enumerations that the kit and the game share. The game owns their meaning; the kit sits below
// the game, so they are declared here with the game's values and names. Saved records and
// configuration documents hold the integer values; the name tables give the members' names. (The
// languages are in base/QuibLanguage.h.)
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "kit/base/QuibEnumNames.h"
#include "kit/base/QuibLanguage.h"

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

template <>
struct QuibEnumNames<QuibSceneID> {
    using S = QuibSceneID;
    static constexpr std::array<std::pair<std::string_view, S>, 11> kNames{{
        {"None", S::None},
        {"CoverPage", S::CoverPage},
        {"Map", S::Map},
        {"Draw", S::Draw},
        {"Dressup", S::Dressup},
        {"Makeup", S::Makeup},
        {"Contest", S::Contest},
        {"Hair", S::Hair},
        {"ContestReplay", S::ContestReplay},
        {"CoverShoot", S::CoverShoot},
        {"Clinic", S::Clinic},
    }};
};

template <>
struct QuibEnumNames<QuibUIButtonID> {
    using B = QuibUIButtonID;
    static constexpr std::array<std::pair<std::string_view, B>, 16> kNames{{
        {"None", B::None},
        {"Common_Back", B::Common_Back},
        {"Common_Ok", B::Common_Ok},
        {"Common_Complete", B::Common_Complete},
        {"Common_Next", B::Common_Next},
        {"Popup_Close", B::Popup_Close},
        {"Popop_Name_Save", B::Popop_Name_Save},
        {"Map_Styling_Back", B::Map_Styling_Back},
        {"Map_Styling_Complete", B::Map_Styling_Complete},
        {"Map_Contest_Ok", B::Map_Contest_Ok},
        {"Map_Avatar", B::Map_Avatar},
        {"Dressup_PanelCategory", B::Dressup_PanelCategory},
        {"Dressup_PanelItem", B::Dressup_PanelItem},
        {"Dressup_IntroPopup_Close", B::Dressup_IntroPopup_Close},
        {"CoverPage_Start", B::CoverPage_Start},
        {"CoverPage_Intro", B::CoverPage_Intro},
    }};
};

template <>
struct QuibEnumNames<QuibAudioID> {
    using A = QuibAudioID;
    static constexpr std::array<std::pair<std::string_view, A>, 6> kNames{{
        {"None", A::None},
        {"Button_Click_01", A::Button_Click_01},
        {"Button_Click_02", A::Button_Click_02},
        {"Button_Click_18", A::Button_Click_18},
        {"Contest_Tap_Type", A::Contest_Tap_Type},
        {"Contest_Tap_Step", A::Contest_Tap_Step},
    }};
};

// The member's name; a value without a member gives its number.
std::string QuibSceneIDName(QuibSceneID id);

}  // namespace kit
