/*
 * Turns make-up choices into the id and icon strings other code uses, and brings a loaded record
 * into a fixed shape. Ids and icon paths are built from a category and an index, and hair ids can
 * be parsed back. The default record doubles as the template for repair: Normalise walks it, so
 * its categories and their order decide what a repaired record holds. Lookups return pointers into
 * the record's own list, so a repair that replaces the list ends them.
 */
#include "game/core/MakeupRoleData.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/Console.h"
#include "kit/base/QuibEnumNames.h"
#include "meta/Json.h"

namespace kit {

// Has to stand ahead of GameMakeupCategoryName, because a specialisation must be declared before
// the use that would instantiate the template. Item ids are built from these names, so changing a
// text changes the ids.
template <>
struct QuibEnumNames<game::GameMakeupCategory> {
    using C = game::GameMakeupCategory;
    static constexpr std::array<std::pair<std::string_view, C>, 11> kNames{{
        {"None", C::None},
        {"Eyebrow", C::Eyebrow},
        {"Eyecolor", C::Eyecolor},
        {"Eyelash", C::Eyelash},
        {"Eyeshadow", C::Eyeshadow},
        {"Lipstick", C::Lipstick},
        {"Painting", C::Painting},
        {"Hair", C::Hair},
        {"NailShape", C::NailShape},
        {"NailColor", C::NailColor},
        {"NailSticker", C::NailSticker},
    }};
};

}  // namespace kit

namespace game {

namespace {

using C = GameMakeupCategory;

// The paths differ in letter case and wording (Lipstick uses "lipgloss"), so they cannot be
// derived from the category name. None, Eyebrow and Eyecolor have no prefix.
std::string_view IconPrefix(GameMakeupCategory category) {
    switch (category) {
        case C::Eyelash:
            return "Sprite/eyelash/eyelash";
        case C::Eyeshadow:
            return "Sprite/eyeshadow/eyeshadow";
        case C::Lipstick:
            return "Sprite/lipstick/lipgloss";
        case C::Painting:
            return "Sprite/painting/painting";
        case C::Hair:
            return "role/hair/common/icons/hair";
        case C::NailShape:
            return "sprite/shape/shape";
        case C::NailColor:
            return "sprite/nailcolor/nailcolor";
        case C::NailSticker:
            return "sprite/pattern/pattern";
        default:
            return {};
    }
}

std::string Entry(const MakeupRoleItemData& entry) {
    return "{" + GameMakeupCategoryName(entry.category) + ", " + std::to_string(entry.index) + "}";
}

void WarnRepair(std::string_view logTag, const std::string& text) {
    eng::Console::LogWarning(std::string(logTag) + ": make-up record " + text);
}

}  // namespace

std::string GameMakeupCategoryName(GameMakeupCategory category) {
    const std::string_view name = kit::EnumMemberName(category);
    return name.empty() ? std::to_string(static_cast<int32_t>(category)) : std::string(name);
}

std::string MakeupRoleItemData::GetItemOnlyId() const {
    return GameMakeupCategoryName(category) + "_" + std::to_string(index);
}

std::string MakeupRoleItemData::GetIconPath() const {
    // Room for any int32_t: three digits is a minimum width, and the longest value, -2147483648,
    // takes 11 characters and the terminator. Eyeshadow 3 gives "Sprite/eyeshadow/eyeshadow_003".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", index);
    return std::string(IconPrefix(category)) + "_" + digits;
}

std::string MakeupRoleData::HairItemId(int32_t index) {
    char text[32];
    std::snprintf(text, sizeof text, "hair_%03d", index);
    return text;
}

std::optional<int32_t> MakeupRoleData::HairIndex(std::string_view itemId) {
    constexpr std::string_view prefix = "hair_";
    // At most nine digits are let through, so the largest result, 999999999, fits int32_t and the
    // sum below cannot overflow. Padding is not demanded: "hair_7" and "hair_007" both give 7.
    if (!itemId.starts_with(prefix) || itemId.size() == prefix.size() ||
        itemId.size() > prefix.size() + 9)
        return std::nullopt;
    int32_t index = 0;
    // "hair_012" runs 0, 1, 12; a sign or any other non-digit rejects the whole id.
    for (const char c : itemId.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + (c - '0');
    }
    return index;
}

MakeupRoleData MakeupRoleData::GetDefaultData() {
    MakeupRoleData data;
    data.hairColorIndex = kHairColorMin;
    // Normalise enforces this list and order on loaded records, so a category added or removed
    // here is added to or dropped from them too.
    data.makeupDataList = {
        {C::Hair, 1},     {C::Eyeshadow, 0}, {C::Eyelash, 0},   {C::Lipstick, 0},
        {C::Painting, 0}, {C::NailShape, 0}, {C::NailColor, 0}, {C::NailSticker, 0},
    };
    return data;
}

// With repeated categories the first entry wins, for reading, for SetItemData and for the repair
// in Normalise.
MakeupRoleItemData* MakeupRoleData::GetItemData(GameMakeupCategory category) {
    for (MakeupRoleItemData& entry : makeupDataList) {
        if (entry.category == category) return &entry;
    }
    return nullptr;
}

const MakeupRoleItemData* MakeupRoleData::GetItemData(GameMakeupCategory category) const {
    return const_cast<MakeupRoleData*>(this)->GetItemData(category);
}

void MakeupRoleData::SetItemData(const MakeupRoleItemData& choice) {
    if (MakeupRoleItemData* entry = GetItemData(choice.category)) {
        entry->index = choice.index;
        return;
    }
    eng::Console::LogWarning("MakeupRoleData->SetItemData: the record has no entry of category [" +
                             GameMakeupCategoryName(choice.category) + "], " + Entry(choice) +
                             " is not stored");
}

MakeupRoleData MakeupRoleData::Clone() const {
    MakeupRoleData copy;
    // When the JSON text cannot be read back, a plain member copy replaces whatever the parse left
    // behind.
    if (!meta::FromJsonText(meta::ToJsonText(*this), copy)) copy = *this;
    return copy;
}

// Rebuilds the list first, then checks the two ranges. A stored list of Hair 5, Hair 7, Eyebrow 2
// becomes Hair 5 followed by the seven other defaults, with one warning for each of those seven.
bool MakeupRoleData::Normalise(std::string_view logTag) {
    bool changed = false;
    bool missing = false;
    std::vector<MakeupRoleItemData> entries;
    // The loop reads a member of a temporary; binding to that member directly keeps the whole
    // temporary alive until the loop ends.
    for (const MakeupRoleItemData& wanted : GetDefaultData().makeupDataList) {
        if (const MakeupRoleItemData* stored = GetItemData(wanted.category)) {
            entries.push_back(*stored);
        } else {
            WarnRepair(logTag, "lacks category [" + GameMakeupCategoryName(wanted.category) +
                                   "], " + Entry(wanted) + " is used");
            entries.push_back(wanted);
            missing = true;
        }
    }
    if (entries != makeupDataList) {
        // Repeats, entries of other categories and a changed order go too.
        if (!missing) {
            WarnRepair(logTag, "entries are not one per category in order, they are put so");
        }
        makeupDataList = std::move(entries);
        changed = true;
    }
    if (hairColorIndex < kHairColorMin || hairColorIndex > kHairColorMax) {
        WarnRepair(logTag, "hairColorIndex [" + std::to_string(hairColorIndex) +
                               "] is no colour, 1 is used");
        hairColorIndex = kHairColorMin;
        changed = true;
    }
    // Needs no null check because the list now holds every default category, NailShape among them.
    // This step must stay after the rebuild.
    MakeupRoleItemData* shape = GetItemData(C::NailShape);
    if (shape->index < 0 || shape->index > kNailShapeMax) {
        WarnRepair(logTag,
                   "nail shape [" + std::to_string(shape->index) + "] is no shape, 0 is used");
        shape->index = 0;
        changed = true;
    }
    return changed;
}

}  // namespace game
