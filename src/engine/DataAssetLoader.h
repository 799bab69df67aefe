#pragma once
// Loads data asset files: {"type": "<registered DataAsset type>", "fields": {...}}. Unknown types
// and fields are errors naming the file.
#include <memory>

#include "engine/AssetKinds.h"

namespace eng {

class DataAssetLoader {
public:
    static std::shared_ptr<Asset> Load(const AssetSource& source);
};

}  // namespace eng
