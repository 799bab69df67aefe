#pragma once
// Base of the entrances that lead to a styling activity or the cover shoot; the styling type
// tells the contest star bar which figure a star flies from.
#include "game/core/map/MapEntranceBase.h"

namespace game {

class MapStylingEntranceBase : public MapEntranceBase {
public:
    template <class V>
    void Fields(V& v) {
        MapEntranceBase::Fields(v);
        v("_stylingType", _stylingType);
    }

    GLDStylingType StylingType() const { return _stylingType; }

private:
    GLDStylingType _stylingType = GLDStylingType::None;
};

}  // namespace game
