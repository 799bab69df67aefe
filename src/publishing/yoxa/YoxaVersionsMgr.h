#pragma once
// Which SDK packages the build carries (a version file per package under the packed
// "yoxa/versions"), and the SDK's internal settings asset "YoxaInternalSettingsData".
#include <memory>
#include <string>

#include "engine/DataAsset.h"

namespace publishing {

class YoxaVersionsMgr {
public:
    // The same with or without the ".enginepackage" ending.
    static bool IsPackageExist(std::string name);
    static bool IsRewardedAdsInstalled() { return IsPackageExist("YOXARewardedAds"); }
    static bool IsCrashMonitoringToolInstalled() { return IsPackageExist("YOXACrashTool"); }
};

class YoxaInternalSettingsData : public eng::DataAsset {
public:
    // The loaded asset, or an empty one when the build has none.
    static std::shared_ptr<YoxaInternalSettingsData> Instance();
    std::string ToString() const {
        return std::string("socialGamePackage:") + (socialGamePackage ? "True" : "False");
    }

    bool socialGamePackage = false;
    template <class V>
    void Fields(V& v) {
        v("socialGamePackage", socialGamePackage);
    }
};

}  // namespace publishing
