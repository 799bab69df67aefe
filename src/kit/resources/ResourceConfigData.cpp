#include "kit/resources/ResourceConfigData.h"

#include "kit/resources/ResourceDebug.h"

namespace kit {

void ConfigData::Init() {
    locations_.clear();
    bundles_.clear();
    for (const LocationData& location : LocationDatas) {
        if (!locations_.emplace(location.Id, &location).second) {
            ResourceDebug::Log("{0}->InitData: location [{1}] duplicated !", "ConfigData",
                               location.Id);
            continue;
        }
        for (const AssetBundleData& bundle : location.AssetBundleDatas) {
            if (!bundles_.emplace(bundle.Id, &bundle).second)
                ResourceDebug::Log("{0}->InitData: asset bundle [{1}] duplicated !", "ConfigData",
                                   bundle.Id);
        }
    }
}

const LocationData* ConfigData::GetLocationData(const std::string& locationId) const {
    auto it = locations_.find(locationId);
    return it == locations_.end() ? nullptr : it->second;
}

const AssetBundleData* ConfigData::GetAssetBundleData(const std::string& bundleId) const {
    auto it = bundles_.find(bundleId);
    return it == bundles_.end() ? nullptr : it->second;
}

}  // namespace kit
