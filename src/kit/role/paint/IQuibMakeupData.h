#pragma once
// The make-up data the game supplies to the make-up control: categories, items and the texture
// property of each paint layer's material.
#include <memory>
#include <string>
#include <vector>

#include "kit/role/paint/QuibMakeupCategoryData.h"
#include "kit/role/paint/QuibMakeupItemData.h"
#include "kit/role/paint/QuibMakeupTypes.h"

namespace role {

class IQuibMakeupData {
public:
    virtual ~IQuibMakeupData() = default;

    virtual std::vector<std::shared_ptr<QuibMakeupCategoryData>> GetCategoryList() const = 0;
    // Null for a category the game does not offer.
    virtual std::shared_ptr<QuibMakeupCategoryData> GetCategoryData(
        QuibMakeupCategory category) const = 0;
    virtual std::vector<std::shared_ptr<QuibMakeupItemData>> GetItemList(
        QuibMakeupCategory category) const = 0;
    // The texture property of the layer's material; empty means the main texture.
    virtual std::string GetMaterialProperty(QuibMakeupPaintLayer layer) const = 0;
};

}  // namespace role
