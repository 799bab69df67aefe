/*
 * Loads the sound mapping once and turns an event's names into a clip path.
 */
#include "presentation/sound/SoundMapping.h"

#include "engine/Resources.h"
#include "foundation/extensions/IListExtensions.h"
#include "foundation/log/CoreLogger.h"

namespace presentation {

std::shared_ptr<SoundMapping> SoundMapping::map_;

const SoundMapping& SoundMapping::Map() {
    if (map_) return *map_;
    for (const char* name : {"CustomSoundMapping", "SoundMapping"}) {
        if (!eng::Resources::Exists(name)) continue;
        // A name that exists but loads as null falls through to the next one.
        if ((map_ = eng::Resources::Load<SoundMapping>(name))) return *map_;
    }
    // The defaults are stored too, so later calls don't search again.
    map_ = std::make_shared<SoundMapping>();
    return *map_;
}

std::string SoundMapping::GetSoundClipPathForEventType(const std::vector<std::string>& soundList) {
    if (soundList.empty()) {
        foundation::CoreLogger::LogWarning("SoundManager", "no sound to play: the list is empty");
        return {};
    }
    // The drawn name goes to the overload below: "menu_slide_in" becomes "Sounds/menu_slide_in".
    return GetSoundClipPathForEventType(foundation::IListExtensions::GetRandomItem(soundList));
}

std::string SoundMapping::GetSoundClipPathForEventType(const std::string& soundName) {
    return kClipFolder + soundName;
}

}  // namespace presentation
