#include "kit/records/QuibDebugSettingsData.h"

#include "engine/Resources.h"

namespace kit {

QuibDebugSettingsData& QuibDebugSettingsData::Instance() {
    // Made on first use and kept for the whole run.
    static const std::shared_ptr<QuibDebugSettingsData> instance = [] {
        auto loaded = eng::Resources::Load<QuibDebugSettingsData>("QuibDebugSettingsData");
        return loaded ? loaded : std::make_shared<QuibDebugSettingsData>();
    }();
    return *instance;
}

}  // namespace kit
