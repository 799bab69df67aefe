#pragma once
// One make-up category as the game offers it: its menu icons and item list path, how its items
// apply and the paint layer that serves it.
#include <memory>
#include <string>

#include "kit/role/paint/QuibMakeupCategoryPaintData.h"
#include "kit/role/paint/QuibMakeupTypes.h"

namespace role {

class QuibMakeupCategoryData {
public:
    QuibMakeupCategory Category = QuibMakeupCategory::None;
    std::string m_IconNormalPath;
    std::string m_IconSelectedPath;
    std::string m_ItemPrefabsPath;
    std::shared_ptr<QuibMakeupCategoryPaintData> PaintData;
    QuibMakeupPaintLayer PaintLayer = QuibMakeupPaintLayer::Head;
};

}  // namespace role
