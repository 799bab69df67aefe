/*
 * Fills a publishing record with one store's icon folder and orientations, and for Amazon a build
 * symbol too, on top of the defaults set in the class.
 */
#include "kit/base/MultiPlatformItem.h"

namespace kit {

MultiPlatformItem::MultiPlatformItem(MultiPlatformType platform) : curPlatform(platform) {
    // The flags combine to 4 | 8 = 12, which allows both landscape directions but neither portrait
    // one.
    constexpr Orientation kLandscape = Orientation::LandscapeRight | Orientation::LandscapeLeft;
    switch (platform) {
        case MultiPlatformType::iOS:
            iconFolder = "_Game/Quibworks/GameCommon/PublishIcons/iOS";
            allowOrientations = kLandscape;
            break;
        case MultiPlatformType::GooglePlay:
            iconFolder = "_Game/Quibworks/GameCommon/PublishIcons/GP";
            allowOrientations = kLandscape;
            break;
        case MultiPlatformType::Amazon:
            iconFolder = "_Game/Quibworks/GameCommon/PublishIcons/AM";
            scriptingDefs = "AMAZON";
            allowOrientations = Orientation::LandscapeLeft;
            break;
    }
}

}  // namespace kit
