#pragma once
// Base of data assets: a registered record type whose fields are read from a content file
// "<path>.asset.json" of the form {"type": "<registered name>", "fields": {...}}. Register a data
// asset type with its base: registry.Type<MySettings>().Base<eng::DataAsset>().
#include "engine/Asset.h"

namespace eng {

class DataAsset : public Asset {};

}  // namespace eng
