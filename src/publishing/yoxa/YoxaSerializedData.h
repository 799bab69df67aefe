#pragma once
// The SDK's build-information record, a settings asset packed as "YoxaSerializedData"; the
// program only reads it (the SDK manager logs it when it starts).
#include <memory>
#include <string>

#include "engine/DataAsset.h"

namespace publishing {

class YoxaSerializedData : public eng::DataAsset {
public:
    // The packed record, loaded once per run; null when the build packs none.
    static std::shared_ptr<YoxaSerializedData> Instance();
    // The values joined by single spaces.
    std::string ToString() const;

    std::string engineVersion, productName, bundleIdentifier, bundleVersion,
        androidBundleVersionCode, yoxaVersion, buildTime, engineScriptingBackend;

    template <class V>
    void Fields(V& v) {
        v("engineVersion", engineVersion);
        v("productName", productName);
        v("bundleIdentifier", bundleIdentifier);
        v("bundleVersion", bundleVersion);
        v("androidBundleVersionCode", androidBundleVersionCode);
        v("yoxaVersion", yoxaVersion);
        v("buildTime", buildTime);
        v("engineScriptingBackend", engineScriptingBackend);
    }
};

}  // namespace publishing
