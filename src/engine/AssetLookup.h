#pragma once
// Where a content file's references to other assets ({"asset": "path"}, {"template": "path"})
// are found: the resource store, or an asset bundle (its own assets first, then the resources).
#include <memory>
#include <string_view>

#include "engine/Asset.h"

namespace eng {

class AssetLookup {
public:
    virtual ~AssetLookup() = default;
    // The asset at `path` that passes `test`; null (after a warning naming it) when there is none.
    virtual std::shared_ptr<Asset> Find(std::string_view path, AssetTest test) = 0;
};

}  // namespace eng
