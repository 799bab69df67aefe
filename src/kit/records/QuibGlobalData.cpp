/*
 * Keeps a one-step scene history and lets the scene being left decide on interstitials.
 */
#include "kit/records/QuibGlobalData.h"

namespace kit {

void QuibGlobalData::SetCurSceneID(QuibSceneID id) {
    // Copied first, since the next line overwrites it; setting the same scene twice makes both
    // equal.
    frontSceneID = curSceneID;
    curSceneID = id;
}

void QuibGlobalData::Init() {
    curSceneID = QuibSceneID::None;
    frontSceneID = QuibSceneID::None;
}

bool QuibGlobalData::CanShowInterstitialBetweenScene(QuibSceneID prevSceneId,
                                                     QuibSceneID /*nextSceneId*/) {
    return prevSceneId != QuibSceneID::CoverPage;
}

}  // namespace kit
