#pragma once
// The hair colour palette: 21 colours, numbered from 1, colour 1 the hair's own.
#include <vector>

#include "game/styling/makeup/HairPaintingData.h"

namespace game {

class HairColorData {
public:
    // Built on first use, never released.
    static HairColorData& Instance();

    // The colour numbered colourIndex (owned by the palette), or null outside 1..21.
    const HairPaintingData* GetPaintData(int colourIndex) const;

    std::vector<HairPaintingData> paintingDatas;

private:
    HairColorData();
};

}  // namespace game
