/*
 * Turns scene, button and audio ids into text. The public functions each pass a constant table of
 * their own to the shared NameOf, which looks the value up and falls back to its number. The
 * tables repeat the enumerators of KitTypes.h by hand, so a member added there needs a row here
 * too, or its number comes out in place of its name.
 */
#include "kit/KitTypes.h"

#include <array>
#include <utility>

namespace kit {

namespace {

// E is deduced from both arguments, so passing the table of another enumeration does not compile.
template <class E, std::size_t N>
std::string NameOf(E value, const std::array<std::pair<E, const char*>, N>& names) {
    for (const auto& [member, name] : names) {
        if (member == value) return name;
    }
    // Reached when no row matches: QuibUIButtonID 205 gives "205", while 206 gives "Map_Avatar".
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace

std::string QuibSceneIDName(QuibSceneID id) {
    using S = QuibSceneID;
    // The size must follow the rows: a twelfth row would not compile, and a missing one would
    // leave a trailing entry with a null name.
    static constexpr std::array<std::pair<S, const char*>, 11> kNames{{
        {S::None, "None"},
        {S::CoverPage, "CoverPage"},
        {S::Map, "Map"},
        {S::Draw, "Draw"},
        {S::Dressup, "Dressup"},
        {S::Makeup, "Makeup"},
        {S::Contest, "Contest"},
        {S::Hair, "Hair"},
        {S::ContestReplay, "ContestReplay"},
        {S::CoverShoot, "CoverShoot"},
        {S::Clinic, "Clinic"},
    }};
    return NameOf(id, kNames);
}

std::string QuibUIButtonIDName(QuibUIButtonID id) {
    using B = QuibUIButtonID;
    // The values have gaps (4 is followed by 100), so the table is searched by value and cannot be
    // indexed.
    static constexpr std::array<std::pair<B, const char*>, 16> kNames{{
        {B::None, "None"},
        {B::Common_Back, "Common_Back"},
        {B::Common_Ok, "Common_Ok"},
        {B::Common_Complete, "Common_Complete"},
        {B::Common_Next, "Common_Next"},
        {B::Popup_Close, "Popup_Close"},
        {B::Popop_Name_Save, "Popop_Name_Save"},
        {B::Map_Styling_Back, "Map_Styling_Back"},
        {B::Map_Styling_Complete, "Map_Styling_Complete"},
        {B::Map_Contest_Ok, "Map_Contest_Ok"},
        {B::Map_Avatar, "Map_Avatar"},
        {B::Dressup_PanelCategory, "Dressup_PanelCategory"},
        {B::Dressup_PanelItem, "Dressup_PanelItem"},
        {B::Dressup_IntroPopup_Close, "Dressup_IntroPopup_Close"},
        {B::CoverPage_Start, "CoverPage_Start"},
        {B::CoverPage_Intro, "CoverPage_Intro"},
    }};
    return NameOf(id, kNames);
}

std::string QuibAudioIDName(QuibAudioID id) {
    using A = QuibAudioID;
    static constexpr std::array<std::pair<A, const char*>, 6> kNames{{
        {A::None, "None"},
        {A::Button_Click_01, "Button_Click_01"},
        {A::Button_Click_02, "Button_Click_02"},
        {A::Button_Click_18, "Button_Click_18"},
        {A::Contest_Tap_Type, "Contest_Tap_Type"},
        {A::Contest_Tap_Step, "Contest_Tap_Step"},
    }};
    return NameOf(id, kNames);
}

}  // namespace kit
