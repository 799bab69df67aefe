#pragma once
// The kit's publishing settings for the build step, the data asset "GlobalSettingData": one item
// per store platform. The game never reads it at run time.
#include <memory>
#include <vector>

#include "engine/DataAsset.h"
#include "kit/base/MultiPlatformItem.h"

namespace kit {

class GlobalSettingData : public eng::DataAsset {
public:
    bool isDebugMode = false;  // nothing in the game reads it
    std::vector<MultiPlatformItem> allPlatformItems{
        MultiPlatformItem(MultiPlatformType::iOS), MultiPlatformItem(MultiPlatformType::GooglePlay),
        MultiPlatformItem(MultiPlatformType::Amazon)};

    template <class V>
    void Fields(V& v) {
        v("isDebugMode", isDebugMode);
        v("allPlatformItems", allPlatformItems);
    }

    // The loaded asset, loaded on first use; null (and tried again next time) while the resource
    // is missing or is not a GlobalSettingData.
    [[nodiscard]] static GlobalSettingData* Instance();

private:
    static inline std::shared_ptr<GlobalSettingData> _instance;
};

}  // namespace kit
