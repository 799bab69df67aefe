/*
 * Tells whether a package is present by reading its version file, and supplies the internal
 * settings with defaults as a fallback.
 */
#include "publishing/yoxa/YoxaVersionsMgr.h"

#include "engine/Resources.h"
#include "publishing/yoxa/YoxaUtils.h"

namespace publishing {

bool YoxaVersionsMgr::IsPackageExist(std::string name) {
    const auto cut = name.find(".enginepackage");
    // "A.enginepackage" is cut to "A", so both forms read the same file; a name that begins with
    // the ending stays whole.
    if (cut != std::string::npos && cut > 0) name.resize(cut);
    return YoxaUtils::ReadStreamingAssetsFile("yoxa/versions/" + name +
                                              ".enginepackage.version.txt")
        .has_value();
}

std::shared_ptr<YoxaInternalSettingsData> YoxaInternalSettingsData::Instance() {
    auto loaded = eng::Resources::Load<YoxaInternalSettingsData>("YoxaInternalSettingsData");
    // Without the asset, each call makes a separate default object, so callers never get null.
    return loaded ? loaded : std::make_shared<YoxaInternalSettingsData>();
}

}  // namespace publishing
