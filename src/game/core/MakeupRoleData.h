#pragma once
// The player's make-up, hair and nails, kept in the role record: the chosen index of each styling
// category, and the hair colour.
#include <cstdint>
#include <vector>

namespace game {

enum class GameMakeupCategory : int32_t {
    None = 0,
    Eyebrow = 1,
    Eyecolor = 2,
    Eyelash = 3,
    Eyeshadow = 4,
    Lipstick = 5,
    Painting = 6,
    Hair = 7,
    NailShape = 8,
    NailColor = 9,
    NailSticker = 10,
};

struct MakeupRoleItemData {
    GameMakeupCategory category = GameMakeupCategory::None;
    int32_t index = 0;

    template <class V>
    void Fields(V& v) {
        v("category", category);
        v("index", index);
    }
};

struct MakeupRoleData {
    std::vector<MakeupRoleItemData> makeupDataList;
    int32_t hairColorIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("makeupDataList", makeupDataList);
        v("hairColorIndex", hairColorIndex);
    }

    // Copies the entry's index into the stored entry of its category; a record that has no entry
    // of that category (an old or synchronised one) gets one.
    void SetItemData(const MakeupRoleItemData& entry);

    // The look of a new player: hair 1 in colour 1, every other category at its first choice.
    static MakeupRoleData GetDefaultData();
};

}  // namespace game
