// The shared enumerations of the kit, the character and the game: every member has exactly its
// listed name and number, and the name tables hold nothing else.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameTypes.h"
#include "kit/base/KitTypes.h"
#include "kit/base/QuibLanguage.h"
#include "kit/lockable/QuibLockType.h"
#include "kit/role/RoleTypes.h"
#include "kit/role/paint/QuibMakeupTypes.h"

namespace game::test {
namespace {

// "None 0, Root 1" as (name, number) pairs.
std::vector<std::pair<std::string, int>> Members(const std::string& list) {
    // Names must not contain spaces, because each one is read up to the next white space. The
    // number then stops at its comma.
    std::vector<std::pair<std::string, int>> members;
    std::istringstream in(list);
    std::string name;
    int value = 0;
    char comma = 0;
    // After the last pair no comma is left, so reading it fails, and the failed stream ends the
    // loop at its next test.
    while (in >> name >> value) {
        members.emplace_back(name, value);
        in >> comma;
    }
    return members;
}

// Equal sizes together with a lookup of each listed name show that the table has no extra member:
// with distinct names, an unlisted one would make the sizes differ.
template <class E>
void ExpectMembers(const char* what, const std::string& list) {
    // Adds the enumeration's label to each failure below, since all of them share these lines.
    SCOPED_TRACE(what);
    const auto members = Members(list);
    EXPECT_EQ(members.size(), kit::QuibEnumNames<E>::kNames.size());
    for (const auto& [name, value] : members) {
        const auto parsed = kit::ParseEnumName<E>(name);
        // Stops this enumeration here, because the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*parsed), value) << name;
        // The way back works only while no two members share a number; otherwise one of them would
        // get the other's name.
        EXPECT_EQ(kit::EnumMemberName(static_cast<E>(value)), name);
    }
}

TEST(SharedEnumerations, EveryMemberParsesFromItsNameToItsNumberAndBack) {
    ExpectMembers<kit::QuibSceneID>(
        "scenes",
        "None 0, CoverPage 1, Map 2, Draw 3, Dressup 4, Makeup 5, Contest 6, Hair 7, "
        "ContestReplay 8, CoverShoot 9, Clinic 10");
    // The numbers leave gaps between groups, and the names are compared letter by letter, so
    // Popop_Name_Save has to stay spelled as the member is.
    ExpectMembers<kit::QuibUIButtonID>(
        "buttons",
        "None 0, Common_Back 1, Common_Ok 2, Common_Complete 3, Common_Next 4, Popup_Close 100, "
        "Popop_Name_Save 101, Map_Styling_Back 200, Map_Styling_Complete 201, "
        "Map_Contest_Ok 202, Map_Avatar 206, Dressup_PanelCategory 210, Dressup_PanelItem 211, "
        "Dressup_IntroPopup_Close 212, CoverPage_Start 220, CoverPage_Intro 222");
    ExpectMembers<kit::QuibAudioID>("sounds",
                                    "None 0, Button_Click_01 1001, Button_Click_02 1002, "
                                    "Button_Click_18 1018, Contest_Tap_Type 2001, "
                                    "Contest_Tap_Step 2002");
    ExpectMembers<kit::QuibLanguage>(
        "languages",
        "English 0, ChineseSimplified 1, Japanese 2, Korean 3, ChineseTraditional 4, "
        "Russia 5, French 6, Italien 7, German 8, Spanish 9, Portuguese 10");
    // The number 2 is not used, so a loop over 0 to 4 would meet a value without a member.
    ExpectMembers<kit::QuibLockType>("locks", "Non 0, RV 1, Gold 3, Level 4");
    ExpectMembers<role::QuibRoleBoneID>("bones", "None 0, Root 1, Head 2, Body 3");
    ExpectMembers<role::QuibRoleRendererID>(
        "renderers",
        "None 0, Head 1, Body 2, Arm 3, Hand 4, Leg 5, Eyelash 6, EyeBall 7, "
        "EyeBrow 8, EyeLine 9, Skull 10");
    // The single layers are powers of two and can be combined as bits. Top_Leotards is the one
    // combination with a name of its own: 256 + 512 = 768.
    ExpectMembers<role::QuibDressCoverLayer>(
        "cover layers",
        "None 0, Head_Skin 1, Head_Eyeball 2, Head_Eyelash 4, Head_Hair 8, Head_Hat 16, "
        "Head_Glasses 32, Head_Earring 64, Top_Skin_Body 256, Top_Skin_Arm 512, "
        "Top_Skin_Hand 1024, Top_Gloves 2048, Bottom_Skin_Leg 4096, Bottom_Skirt 8192, "
        "Top_Leotards 768");
    ExpectMembers<role::QuibMakeupCategory>(
        "make-up categories",
        "None 0, Eyebrow 1, Eyecolor 2, Eyelash 3, Eyeline 4, Eyeshadow 5, Lipgloss 6, "
        "Lipstick 7, Cheek 8, Painting 9, ForeheadPainting 10, Grease 11, Beards 12, "
        "Accessories 13, Hair 14, Eyecolor_Boy 15, Cheek_Boy 16, Painting_Boy 17, Hair_Boy 18, "
        "Accessories_Boy 19, Moustache 20");
    // This list has no None: 0 is a real layer, so a zeroed value means Head.
    ExpectMembers<role::QuibMakeupPaintLayer>(
        "paint layers",
        "Head 0, Head_Layer1 1, Head_Layer2 2, Head_Layer3 3, EyeLash 4, "
        "EyeBrow 5, Eye 6, EyeLine 7");
    ExpectMembers<role::QuibMakeupPaintType>("paint types", "ChangeTexture 0, PaintTexture 1");
    ExpectMembers<MapEntranceId>(
        "map entrances", "None 0, Dressup 1, Makeup 2, Hair 3, Clinic 4, Photo 5, Contest 6");
    // The numbers 0 to 5 carry the same names as the map entrances; only the entrances go on to 6.
    ExpectMembers<GLDStylingType>("styling types",
                                  "None 0, Dressup 1, Makeup 2, Hair 3, Clinic 4, Photo 5");
    ExpectMembers<ContestType>("contest types", "Flexibility 0, Cyrwheel 1, Trapze 2");
}

TEST(SharedEnumerations, TopLeotardsIsBodyAndArmAndNoCoverLayerIs128) {
    // A value without a member gives an empty name instead of failing.
    EXPECT_EQ(kit::EnumMemberName(static_cast<role::QuibDressCoverLayer>(128)), "");
    EXPECT_EQ(role::QuibDressCoverLayer::Top_Leotards,
              role::QuibDressCoverLayer::Top_Skin_Body | role::QuibDressCoverLayer::Top_Skin_Arm);
}

}  // namespace
}  // namespace game::test
