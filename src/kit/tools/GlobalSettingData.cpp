/*
 * Fetches the settings asset by name through the resource manager and shares one cached copy.
 */
#include "kit/tools/GlobalSettingData.h"

#include "kit/resources/ResourceManager.h"

namespace kit {

GlobalSettingData* GlobalSettingData::Instance() {
    if (!_instance) _instance = ResourceManager::Load<GlobalSettingData>("GlobalSettingData");
    return _instance.get();
}

}  // namespace kit
