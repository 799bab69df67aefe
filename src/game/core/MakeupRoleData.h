#pragma once
// The player's make-up, hair and nails, kept in the role record: the chosen index of each styling
// category, and the hair colour.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The category's member name ("Eyeshadow"); the number for a value without one.
std::string GameMakeupCategoryName(GameMakeupCategory category);

struct MakeupRoleItemData {
    GameMakeupCategory category = GameMakeupCategory::None;
    int32_t index = 0;

    template <class V>
    void Fields(V& v) {
        v("category", category);
        v("index", index);
    }

    // "<category>_<index>" (Eyeshadow_3): the item's lock id and first-use key.
    std::string GetItemOnlyId() const;
    // The item's icon sprite, "<category prefix>_<index in three digits>".
    std::string GetIconPath() const;

    bool operator==(const MakeupRoleItemData&) const = default;
};

struct MakeupRoleData {
    static constexpr int32_t kHairColorMin = 1;
    static constexpr int32_t kHairColorMax = 21;
    static constexpr int32_t kNailShapeMax = 5;

    std::vector<MakeupRoleItemData> makeupDataList;
    // A stored record without this key reads as colour 1, the hair's own.
    int32_t hairColorIndex = kHairColorMin;

    template <class V>
    void Fields(V& v) {
        v("makeupDataList", makeupDataList);
        v("hairColorIndex", hairColorIndex);
    }

    // The look of a new player: hair 1 in colour 1, every other category at its first choice.
    static MakeupRoleData GetDefaultData();

    // The dress item of a hair choice ("hair_%03d"), and back: the choice of a worn item id, or
    // none when the id is no hair item. The dress-up and the make-up station both put hair on.
    static std::string HairItemId(int32_t index);
    static std::optional<int32_t> HairIndex(std::string_view itemId);

    // The stored entry of a category, or null.
    // Owned by the record; valid while its list is unchanged.
    MakeupRoleItemData* GetItemData(GameMakeupCategory category);
    const MakeupRoleItemData* GetItemData(GameMakeupCategory category) const;
    // Copies the choice's index into the stored entry of its category; a category without an
    // entry changes nothing and is warned.
    void SetItemData(const MakeupRoleItemData& choice);
    // A deep copy through the record's JSON form.
    [[nodiscard]] MakeupRoleData Clone() const;

    // Repairs a loaded record so that the applier can trust it: one entry per category of the
    // default record in its order (a missing one takes the default's index, extra ones go), the
    // hair colour within 1..21 and the nail shape within 0..5. Each repair is warned with the
    // caller's tag; true when anything changed.
    bool Normalise(std::string_view logTag);
};

}  // namespace game
