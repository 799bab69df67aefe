// The player's make-up record: its derived ids and icon paths, the default record as JSON, the
// in-place writes, the deep copy, and the repairs of a stored record on load.
#include <gtest/gtest.h>

#include <string>

#include "engine/test/ConsoleCapture.h"
#include "game/core/GameRoleModule.h"
#include "game/core/MakeupRoleData.h"
#include "game/core/RecordFixture.h"
#include "meta/Json.h"

namespace game::test {
namespace {

using C = GameMakeupCategory;

TEST(MakeupRoleItemData, ItsIdAndIconPathFollowTheCategory) {
    struct Case {
        MakeupRoleItemData item;
        const char* id;
        const char* icon;
    };
    // The id takes the plain index, while the path pads it to three digits: Lipstick 12 gives
    // Lipstick_12 and ends in _012. The file stem need not match the category, as lipgloss in the
    // lipstick folder shows. Eyebrow has no folder or stem, so only the padded number remains.
    const Case cases[] = {
        {{C::Eyeshadow, 3}, "Eyeshadow_3", "Sprite/eyeshadow/eyeshadow_003"},
        {{C::Lipstick, 12}, "Lipstick_12", "Sprite/lipstick/lipgloss_012"},
        {{C::Hair, 10}, "Hair_10", "role/hair/common/icons/hair_010"},
        {{C::NailShape, 0}, "NailShape_0", "sprite/shape/shape_000"},
        {{C::NailSticker, 7}, "NailSticker_7", "sprite/pattern/pattern_007"},
        {{C::Eyebrow, 2}, "Eyebrow_2", "_002"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.GetItemOnlyId(), c.id);
        EXPECT_EQ(c.item.GetIconPath(), c.icon) << c.id;
    }
}

TEST(MakeupRoleData, TheDefaultRecordReadsAsStoredAndANewOneHasColourOne) {
    meta::Json written, expected;
    // Both sides are parsed before the comparison, so spacing does not matter, but the order of
    // the entries does, because they form an array.
    ASSERT_TRUE(meta::ParseJson(meta::ToJsonText(MakeupRoleData::GetDefaultData()), written));
    ASSERT_TRUE(meta::ParseJson(R"({"makeupDataList": [
                  {"category": 7, "index": 1}, {"category": 4, "index": 0},
                  {"category": 3, "index": 0}, {"category": 5, "index": 0},
                  {"category": 6, "index": 0}, {"category": 8, "index": 0},
                  {"category": 9, "index": 0}, {"category": 10, "index": 0}],
                  "hairColorIndex": 1})",
                                expected));
    EXPECT_EQ(written, expected);
    MakeupRoleData read;
    // The text leaves out hairColorIndex, so the field keeps the value a new record starts with,
    // which is 1 and not 0.
    ASSERT_TRUE(meta::FromJsonText(R"({"makeupDataList": []})", read));
    EXPECT_EQ(read.hairColorIndex, 1);
    EXPECT_TRUE(MakeupRoleData().makeupDataList.empty());
}

TEST(MakeupRoleData, SetItemDataWritesTheStoredEntryInPlaceOnly) {
    eng::test::ConsoleCapture console;
    MakeupRoleData data = MakeupRoleData::GetDefaultData();
    // Points into the record's own list. It stays valid because the write changes the entry and
    // neither adds nor moves one.
    const MakeupRoleItemData* lipstick = data.GetItemData(C::Lipstick);
    data.SetItemData({C::Lipstick, 9});
    EXPECT_EQ(data.GetItemData(C::Lipstick), lipstick);
    EXPECT_EQ(lipstick->index, 9);
    EXPECT_EQ(data.makeupDataList.size(), 8u);

    // A category without an entry is refused, warned, and nothing is added.
    const MakeupRoleData before = data;
    data.SetItemData({C::Eyebrow, 2});
    EXPECT_EQ(data.makeupDataList, before.makeupDataList);
    // Counted rather than merely found, so that a warning given twice would fail.
    EXPECT_EQ(console.Count("MakeupRoleData->SetItemData: the record has no entry of category "
                            "[Eyebrow], {Eyebrow, 2} is not stored"),
              1);
    // A category without an entry yields null, so callers must test the result before using it.
    EXPECT_EQ(data.GetItemData(C::Eyebrow), nullptr);
}

TEST(MakeupRoleData, ACloneSharesNothingWithItsSource) {
    MakeupRoleData source = MakeupRoleData::GetDefaultData();
    source.hairColorIndex = 6;
    const MakeupRoleData clone = source.Clone();
    EXPECT_EQ(clone.makeupDataList, source.makeupDataList);
    // The source is changed after the copy. The clone must keep hair 1 from the default record and
    // colour 6 from before the copy.
    source.SetItemData({C::Hair, 4});
    source.hairColorIndex = 2;
    EXPECT_EQ(clone.GetItemData(C::Hair)->index, 1);
    EXPECT_EQ(clone.hairColorIndex, 6);
}

class MakeupRecordLoad : public RecordFixture {};

// A stored record is repaired on load so that the applier can trust it; each repair is warned,
// and the stored text stays until the player's next real change.
TEST_F(MakeupRecordLoad, AStoredRecordIsRepairedOnLoadAndEachRepairWarned) {
    struct Case {
        const char* what;
        const char* makeUpData;
        // Null means that no repair is expected, and then no make-up record warning may appear at
        // all.
        const char* warning;
        int hairColor;
        int nailShape;
        int hair;
    };
    // Among repeated entries the first wins: hair 2 stays and 9 goes, while category 1, which the
    // default record lacks, is dropped. Colour 21 and nail shape 5 are kept, but 22 becomes 1 and
    // 6 becomes 0. Colour 0 in the last case also reads as 1. An empty list takes all its entries
    // from the defaults, hence hair 1. Cases that need several repairs name just one of the
    // warnings.
    const Case cases[] = {
        {"a valid record stays", R"({"makeupDataList": [{"category": 7, "index": 4},
            {"category": 4, "index": 2}, {"category": 3, "index": 0}, {"category": 5, "index": 0},
            {"category": 6, "index": 0}, {"category": 8, "index": 5}, {"category": 9, "index": 0},
            {"category": 10, "index": 0}], "hairColorIndex": 21})",
         nullptr, 21, 5, 4},
        {"missing categories take the default", R"({"makeupDataList": [{"category": 7, "index": 3}],
            "hairColorIndex": 2})",
         "make-up record lacks category [Eyeshadow], {Eyeshadow, 0} is used", 2, 0, 3},
        {"extra and repeated entries go", R"({"makeupDataList": [{"category": 7, "index": 2},
            {"category": 7, "index": 9}, {"category": 1, "index": 3}, {"category": 4, "index": 0},
            {"category": 3, "index": 0}, {"category": 5, "index": 0}, {"category": 6, "index": 0},
            {"category": 8, "index": 0}, {"category": 9, "index": 0}, {"category": 10, "index": 0}],
            "hairColorIndex": 1})",
         "make-up record entries are not one per category in order", 1, 0, 2},
        {"a colour out of range reads 1", R"({"makeupDataList": [], "hairColorIndex": 22})",
         "make-up record hairColorIndex [22] is no colour, 1 is used", 1, 0, 1},
        {"a nail shape out of range reads 0", R"({"makeupDataList": [{"category": 8, "index": 6}],
            "hairColorIndex": 0})",
         "make-up record nail shape [6] is no shape, 0 is used", 1, 0, 1},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a warning from an earlier one cannot satisfy or
        // spoil this check.
        eng::test::ConsoleCapture console;
        const std::string stored =
            std::string(R"({"inited": true, "roleName": "You", "makeUpData": )") + c.makeUpData +
            "}";
        // Stored before the module is made, because the record is read and repaired while the
        // module initialises.
        Store("GameRoleData", stored);
        const auto role = Make<GameRoleModule>();
        const MakeupRoleData& data = role->MakeUpData();
        // Must hold before the loop below indexes entries 0 to 7.
        ASSERT_EQ(data.makeupDataList.size(), 8u) << c.what;
        const MakeupRoleData defaults = MakeupRoleData::GetDefaultData();
        // Compared position by position: a repaired record holds one entry per category in the
        // order of the defaults.
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(data.makeupDataList[i].category, defaults.makeupDataList[i].category);
        EXPECT_EQ(data.hairColorIndex, c.hairColor) << c.what;
        EXPECT_EQ(data.GetItemData(C::NailShape)->index, c.nailShape) << c.what;
        EXPECT_EQ(data.GetItemData(C::Hair)->index, c.hair) << c.what;
        if (c.warning) {
            EXPECT_TRUE(console.Contains(std::string("GameRoleModule->Init: ") + c.warning))
                << c.what;
        } else {
            EXPECT_FALSE(console.Contains("make-up record")) << c.what;
        }
        // The repairs live in memory only; loading must not write them back to the store.
        EXPECT_EQ(Saved("GameRoleData"), stored) << c.what;
    }
}

}  // namespace
}  // namespace game::test
