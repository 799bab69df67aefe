/*
 * Builds the palette once, on the first call to Instance, and answers lookups by colour number. A
 * row's place in the constructor's table is its number, so a lookup is index arithmetic with no
 * search, and moving a row renumbers the colours after it.
 */
#include "game/styling/makeup/HairColorData.h"

namespace game {

HairColorData& HairColorData::Instance() {
    static HairColorData* instance = new HairColorData();
    return *instance;
}

HairColorData::HairColorData() {
    struct Row {
        bool replaceHue;
        float hue;
        eng::Vector3 saturationFix, lightFix;
    };
    constexpr eng::Vector3 kSatur{0, 1, 0.1f}, kLight{2, 0.5f, 3};
    // Not sorted by hue: 18 to 21 came after 17.
    const Row rows[] = {
        {false, 0, kSatur, kLight},
        {true, 11, kSatur, kLight},
        {true, 26, kSatur, kLight},
        {true, 36, {1.1f, 1, -0.2f}, {0.4f, 0.94f, 0}},
        {true, 80, kSatur, kLight},
        {true, 98, kSatur, kLight},
        {true, 118, kSatur, kLight},
        {true, 172, kSatur, kLight},
        {true, 192, kSatur, kLight},
        {true, 214, kSatur, kLight},
        {true, 234, kSatur, kLight},
        {true, 259, kSatur, kLight},
        {true, 271, kSatur, kLight},
        {true, 291, kSatur, kLight},
        {true, 316, kSatur, kLight},
        {true, 333, kSatur, kLight},
        {true, 348, kSatur, kLight},
        {true, 58, kSatur, kLight},
        {true, 241, {1.1f, 0.06f, 0.01f}, {0.9f, 0.9f, 0.1f}},
        {true, 20, {1.1f, 1, 0.01f}, {0.1f, 0.5f, 0}},
        {true, 21, {1.1f, 0.01f, 0.01f}, {0.01f, 0.5f, -0.26f}},
    };
    for (const Row& row : rows) {
        // The size is read before the row is added, so the first row gets 0 + 1 = 1 and the last
        // 20 + 1 = 21.
        paintingDatas.push_back({row.replaceHue, row.hue, row.saturationFix, row.lightFix,
                                 static_cast<int>(paintingDatas.size()) + 1});
    }
}

// Number 21 reads slot 20, while 0 and 22 give slots -1 and 21 and so null. The pointer goes into
// the vector and holds only while paintingDatas is not changed.
const HairPaintingData* HairColorData::GetPaintData(int colourIndex) const {
    const int at = colourIndex - 1;
    if (at < 0 || at >= static_cast<int>(paintingDatas.size())) return nullptr;
    return &paintingDatas[at];
}

}  // namespace game
